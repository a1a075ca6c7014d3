#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tower/blocks/LaserEyeTarget.h"

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// One eye of the bear statue: lit by the beam, or by anything that enters its area, its pupil fades
// in; put out, it fades away.
class BearPuzzleEyes final : public engine::Component, public LaserEyeTarget {
public:
    engine::Event<> TurnedOnEye;
    engine::Ref<engine::Object> pupilObject;
    engine::Ref<engine::SpriteRenderer> pupilSprite;
    float TimeToMove = 0.6f;
    float startValue = 0.0f;
    float EndValue = 1.0f;
    bool eyeOn = false;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool EyeOn() const override { return eyeOn; }
    void TurnEyeOn() override;
    void TurnEyeOff() override;

protected:
    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // Fades do not stop each other: both write the alpha until each ends.
    engine::Routine Fade(float from, float to, bool hideAtEnd);
};
