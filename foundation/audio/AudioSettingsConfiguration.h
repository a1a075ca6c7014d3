#pragma once
#include "engine/core/Resources.h"
#include "foundation/audio/AudioSettings.h"
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The authored sound table. Lookups go through a dictionary built once, at the first need; the first
// entry with an id wins and later ones are reported.
class AudioSettingsConfiguration final : public engine::DataAsset {
public:
    using Map = std::map<std::string, std::size_t, std::less<>>; // id -> index in audios

    std::vector<AudioSettings> audios;

    const std::vector<AudioSettings>& Audios() const { return audios; }
    const Map& AudioSettingsMap();

    // Null, with an error, when the id has no entry.
    const AudioSettings* GetAudioById(std::string_view id);

private:
    void BuildMap();

    // Indexes rather than pointers: entries appended later must not leave it dangling.
    std::optional<Map> audioSettingsMap;
};
