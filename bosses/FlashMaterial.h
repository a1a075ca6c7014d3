#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// The hero's hit flash in boss fights: drives the flash parameter of the body sprite's own material.
class FlashMaterial final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> target; // the sprite on this object when unset
    float flashSeconds = 0.1f;

    bool IsFlashing() const { return flashing; }
    void Flash();
    // A flash of its own length; overlapping ones each end at their own time.
    void ChangeMaterial(float changeDuration);

private:
    engine::Routine FlashOnce();
    engine::Routine FlashFor(float seconds);
    void SetAmount(float amount);

    engine::RoutineSlot flash;
    bool flashing = false;
};
