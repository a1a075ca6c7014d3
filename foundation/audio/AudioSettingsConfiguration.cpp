/*
 * Finds sound-table entries by id through an index map built at the first lookup and kept from
 * then on.
 */
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "engine/core/Log.h"

const AudioSettingsConfiguration::Map& AudioSettingsConfiguration::AudioSettingsMap() {
    if (!audioSettingsMap) BuildMap();
    return *audioSettingsMap;
}

const AudioSettings* AudioSettingsConfiguration::GetAudioById(std::string_view id) {
    const Map& map = AudioSettingsMap();
    auto it = map.find(id);
    // The map is not rebuilt when audios changes, so an index stored earlier can lie past the end
    // of a shortened table.
    if (it == map.end() || it->second >= audios.size()) {
        engine::Log::Error("There is no audio with id: " + std::string(id));
        return nullptr;
    }
    return &audios[it->second];
}

void AudioSettingsConfiguration::BuildMap() {
    Map map;
    for (std::size_t i = 0; i < audios.size(); ++i) {
        const std::string& id = audios[i].id;
        // Ids a, b, a map to a=0 and b=1; index 2 is reported and skipped.
        if (map.count(id) != 0) {
            engine::Log::Error("Audio Id: " + id + " is duplicated on the AudioConfiguration");
            continue;
        }
        map.emplace(id, i);
    }
    audioSettingsMap = std::move(map);
}
