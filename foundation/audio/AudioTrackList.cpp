#include "foundation/audio/AudioTrackList.h"
#include "engine/core/Random.h"

const AudioTrackSettings* AudioTrackList::GetTrack(std::string_view key) const {
    std::vector<const AudioTrackSettings*> matches;
    for (const AudioTrackSettings& track : tracks)
        if (track.key == key) matches.push_back(&track);
    if (matches.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(matches.size()));
    // The draw is max-exclusive; the check keeps a misbehaving generator from reading past the end.
    if (pick < 0 || pick >= static_cast<int>(matches.size())) return matches.front();
    return matches[static_cast<std::size_t>(pick)];
}
