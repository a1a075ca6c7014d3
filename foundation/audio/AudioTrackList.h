#pragma once
#include "engine/core/Resources.h"
#include "foundation/audio/AudioTrackSettings.h"
#include <string_view>
#include <vector>

// The authored background-music tracks, grouped by key.
class AudioTrackList final : public engine::DataAsset {
public:
    // Content: edited before the run, never while music plays (the controller keeps a pointer
    // to the track it started).
    std::vector<AudioTrackSettings> tracks;

    // A track of the key drawn uniformly, or none when no track has exactly that key.
    const AudioTrackSettings* GetTrack(std::string_view key) const;
};
