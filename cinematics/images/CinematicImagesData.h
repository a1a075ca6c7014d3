#pragma once
#include "cinematics/images/CinematicImagesDataCollection.h"
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

// A still-picture cinematic: its pages in order, and the music that replaces the background music
// while it runs (none keeps the background music).
class CinematicImagesData final : public engine::DataAsset {
public:
    std::vector<CinematicImagesDataCollection> dataCollection;
    std::shared_ptr<engine::AudioClip> clipToPlay;
};
