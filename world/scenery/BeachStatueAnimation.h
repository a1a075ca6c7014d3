#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A beach statue that sinks into the sand and comes back, each time with a sand sound.
class BeachStatueAnimation final : public engine::Component {
public:
    static constexpr const char* SandSound = "LV_03_SAND_THROW";

    engine::Ref<engine::Animator> anim;
    bool isActive = true;

    void PlayAnimation();

protected:
    void OnStart() override;
};
