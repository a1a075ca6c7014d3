#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light2D;
}

// Fades one 2D light on or off over a given time; scenes and animation events call it.
class LightEffects final : public engine::Component {
public:
    static constexpr float AlreadyOnAbove = 0.9f;

    engine::Ref<engine::Light2D> lightTarget; // the light on this object when unset
    float intensity = 1.0f;                   // the on intensity, taken from the light at start

    void TurnOn(float duration);
    void TurnOff(float duration);

protected:
    void OnStart() override;

private:
    void Change(float duration, float target);
    engine::Routine ChangeIntensity(float duration, float target);
};
