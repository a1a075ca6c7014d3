#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class NPC_Movement;

// Tells a villager's animator which of the character views to show, as the int "facing" the
// character tracks read (see FacingParameter): the side view while it walks more across than up or
// down, else the back when "IsFacingUp" is set and the front otherwise. Its graphics are turned to
// the left by the villager's own animation.
class VillagerFacing final : public engine::Component {
public:
    engine::Ref<NPC_Movement> movement;
    engine::Ref<engine::Animator> animator;

protected:
    void OnFrame() override;
};
