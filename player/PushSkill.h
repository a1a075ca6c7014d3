#pragma once
#include "engine/core/Ref.h"
#include "player/PlayerSkill.h"

namespace engine {
class Animator;
}

// The push skill: the hero grabs and pushes heavy blocks in puzzle rooms.
class PushSkill final : public PlayerSkill {
public:
    // A mirror clone of the hero; the pushing values are repeated on it while set.
    engine::Ref<engine::Animator> animToUpdate;
};
