#pragma once
#include "foundation/core/Enums.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

// One picture line of the hero in a quest talk, shown in his head bubble.
struct DialogueZad {
    std::shared_ptr<engine::Sprite> dialogueImage;
    std::string name = "Zad";
    Enums::NPCAnimations dialogueAnimation = Enums::NPCAnimations::Idle;
};
