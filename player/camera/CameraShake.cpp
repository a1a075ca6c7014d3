/*
 * Shakes the camera object it sits on, on request or when EarthquakeEvent fires, to which it
 * subscribes half a second after starting. Both Shake overloads lead to CameraShakeMotion, which
 * moves the object and puts it back.
 */
#include "player/camera/CameraShake.h"
#include "activities/music/WindowMusicController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Object.h"

void CameraShake::OnCreate() {
    if (!brain) brain = GetComponent<engine::CameraBrain>();
}

void CameraShake::OnStart() {
    StartRoutine(ListenToEarthquakes());
}

engine::Routine CameraShake::ListenToEarthquakes() {
    co_await engine::WaitForSeconds{ListenDelay};
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe(
        [this] { Shake(EarthquakeDuration, EarthquakeIntensity); });
}

void CameraShake::Shake() {
    Shake(duration, intensity);
}

void CameraShake::Shake(float durationShake, float intensityShake) {
    if (!GetObject().ActiveInHierarchy()) return;
    shakeRoutine = StartRoutine(motion.Run(&GetObject(), brain, durationShake, intensityShake));
}

void CameraShake::OnDeactivate() {
    // Deactivation stops the shake where it is; the camera must not stay off its place or undriven.
    shakeRoutine.Stop();
    // Stopping the routine skips the Restore at the end of Run, so it is called here.
    motion.Restore();
}

void CameraShake::OnDestroy() {
    earthquake.Release();
}
