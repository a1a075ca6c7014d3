#pragma once
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

// One line of an older villager's quest talk: who speaks it, with which portrait, and the picture its
// bubble shows while it is read.
struct DialogueNPCs {
    std::shared_ptr<engine::Sprite> dialogueImage; // none: the bubble shows no picture
    std::shared_ptr<engine::Sprite> npcImageFace;
    std::string NPCName;
    std::string keyTextToTranslate;
    Enums::NPCAnimations dialogueAnimation = Enums::NPCAnimations::Idle;
};
