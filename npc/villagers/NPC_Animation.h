#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A villager's animation set, as far as scripted scenes drive it: the special activities.
class NPC_Animation final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // the one on this object when unset

    void StartActivity(int index);
    void StopActivity();

private:
    engine::Animator* Target() const;
};
