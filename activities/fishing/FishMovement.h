#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <vector>

namespace engine {
class SpriteRenderer;
}

// A decorative fish: swims in legs along its up direction, turns away from what is ahead, and fades
// in and out now and then.
class FishMovement final : public engine::Component {
public:
    float speed = 0.6f;
    float minDuration = 1.5f;
    float maxDuration = 3.5f;
    engine::Vector3 direction; // the heading being turned to
    float viewDistance = 2.0f;
    float turnDuration = 2.0f;
    bool isTurning = false;
    bool isTurningFromCollision = false;
    float fadeEveryMin = 8.0f;
    float fadeEveryMax = 20.0f;
    float fadeDuration = 2.0f;
    bool isVisible = true;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

protected:
    void OnStart() override;

private:
    engine::Routine Swim();
    engine::Routine Fade();
    void SetAlpha(float alpha);
    bool SomethingAhead() const;
};
