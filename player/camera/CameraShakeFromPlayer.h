#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "player/camera/CameraShakeMotion.h"

namespace engine {
class CameraBrain;
class Object;
} // namespace engine

// Shakes the main camera with its driver switched off meanwhile; the earthquake song shakes it
// harder and holds the hero while the ground moves.
class CameraShakeFromPlayer final : public engine::Component {
public:
    float duration = 1.5f;
    float intensity = 0.15f;
    engine::Ref<engine::Object> mainCam;    // found when missing
    engine::Ref<engine::CameraBrain> brain; // the driver on the main camera
    engine::RoutineSlot shakeRoutine;

    static constexpr const char* HeroKey = "camerashakefromplayer";
    static constexpr float ListenDelay = 0.5f;
    static constexpr float EarthquakeWait = 1.5f;
    static constexpr float EarthquakeDuration = 3.0f;
    static constexpr float EarthquakeIntensity = 0.2f;

    void Shake();
    void Shake(float durationShake, float intensityShake);
    void ShakeEarthquakeSong();

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool FindMainCamera();
    engine::Routine ListenToEarthquakes();
    engine::Routine EarthquakeSequence();

    CameraShakeMotion motion;
    engine::RoutineSlot earthquakeRoutine;
    engine::Subscription earthquake;
    HeroHold hold{HeroKey};
};
