#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// The selfie catalogue; its length is the number of selfies the collection needs.
class SelfiesData final : public engine::DataAsset {
public:
    struct Selfie {
        int id = 0;
        std::shared_ptr<engine::Sprite> selfieImage;
        bool isUnlocked = false; // run-time copy of the save flag
    };

    std::vector<Selfie> selfies;
};
