#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/camera/CameraShakeMotion.h"

namespace engine {
class CameraBrain;
}

// Shakes the rig's camera it sits on, with the camera driver switched off meanwhile; also shakes
// for the earthquake song.
class CameraShake final : public engine::Component {
public:
    float duration = 1.5f;
    float intensity = 0.15f;
    engine::Ref<engine::CameraBrain> brain; // the driver on its own object when unset
    engine::RoutineSlot shakeRoutine;

    static constexpr float ListenDelay = 0.5f;
    static constexpr float EarthquakeDuration = 1.5f;
    static constexpr float EarthquakeIntensity = 0.15f;

    void Shake();
    void Shake(float durationShake, float intensityShake);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine ListenToEarthquakes();

    CameraShakeMotion motion;
    engine::Subscription earthquake;
};
