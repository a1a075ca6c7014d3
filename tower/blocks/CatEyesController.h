#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// An eye target: its pupil opens when a beam reaches it and closes when the beam leaves it for
// another collider. `eyeOn` is true from the moment it starts opening until it starts closing.
class CatEyesController final : public engine::Component {
public:
    static constexpr const char* EyeSound = "LV_05_FINAL_STAGE_FLOOR_EYES";

    engine::Ref<engine::Object> pupilObject;
    engine::Ref<engine::SpriteRenderer> pupilSprite;
    float TimeToMove = 0.6f;
    float startValue = 0.0f;
    float EndValue = 1.0f;
    bool eyeOn = false;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Event<> eventWhenTurnOn;
    engine::Event<> eventWhenTurnOff;
    bool firstTimeSound = false;

    void TurnEyeOn();
    void TurnEyeOff();
    // For cutscenes: the look of opening and closing, without the events.
    void TurnEyeOnVisualOnly();
    void TurnEyeOffVisualOnly();

protected:
    void OnStart() override;

private:
    void Open();
    void Shut();
    engine::Routine valueDelay(bool opening);

    engine::RoutineSlot valueRoutine;
};
