#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class VideoClip;
} // namespace engine

// One video of the table: the weather ids carry no clip, their entry only has to exist.
struct Cinematic {
    std::string ID;
    std::shared_ptr<engine::VideoClip> VideoClip;
    std::shared_ptr<engine::AudioClip> AudioClip;
};

// The video cinematic table, searched in order by id.
class CinematicsData final : public engine::DataAsset {
public:
    // Where the content pack keeps the table; the hub reads it from there when its field is unset.
    static constexpr const char* ResourcePath = "Data/CinematicsData";

    std::vector<Cinematic> cinematicData;

    const Cinematic* Find(const std::string& id) const {
        for (const Cinematic& entry : cinematicData)
            if (entry.ID == id) return &entry;
        return nullptr;
    }
};
