#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light2D;
}

// The hero's own point light: it fades in inside the tower and the mountain caves and stays off
// everywhere else, checked again after every scene load.
class ZadLighting final : public engine::Component {
public:
    engine::Ref<engine::Light2D> pointLightZad;
    float lerpAmount = 0.0f;

    static constexpr float ListenDelay = 0.5f;
    static constexpr float CheckDelay = 1.0f;
    static constexpr float MaxIntensity = 0.5f;
    static constexpr float FadeStep = 0.012f; // per frame

    // Runs the light check again.
    void ChangeMat();

protected:
    void OnStart() override;

private:
    engine::Routine StartUp();
    engine::Routine LightCheck();

    engine::Subscription sceneLoaded;
    engine::RoutineSlot lightCheck;
};
