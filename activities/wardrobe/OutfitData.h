#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// One outfit of an outfit asset; any of its pictures may be missing. The extra sprite is the glasses.
struct OutfitData {
    std::string name;
    int index = 0; // the outfit's id, as unlock lists keep it
    bool isUnlocked = false;
    std::shared_ptr<engine::Sprite> torsoSprite;
    std::shared_ptr<engine::Sprite> torsoBackSprite;
    std::shared_ptr<engine::Sprite> bootSprite;
    std::shared_ptr<engine::Sprite> hatSprite;
    std::shared_ptr<engine::Sprite> hatBackSprite;
    std::shared_ptr<engine::Sprite> extraSprite;
};
