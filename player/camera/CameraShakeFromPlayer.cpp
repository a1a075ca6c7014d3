/*
 * Shakes the main camera from another object, so it looks up that camera and its driver before
 * use. EarthquakeEvent leads to ShakeEarthquakeSong and on to EarthquakeSequence, which waits,
 * holds the hero, runs the shake and releases him when it ends. OnDeactivate undoes whichever part
 * was under way.
 */
#include "player/camera/CameraShakeFromPlayer.h"
#include "activities/music/WindowMusicController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

// The camera comes first because the driver is looked up on it; references already set are kept.
bool CameraShakeFromPlayer::FindMainCamera() {
    if (!mainCam)
        if (engine::Camera* main = engine::Camera::Main()) mainCam = &main->GetObject();
    if (!brain)
        if (engine::Object* camera = mainCam.Get()) brain = camera->GetComponent<engine::CameraBrain>();
    return mainCam && brain;
}

void CameraShakeFromPlayer::OnStart() {
    StartRoutine(ListenToEarthquakes());
}

engine::Routine CameraShakeFromPlayer::ListenToEarthquakes() {
    co_await engine::WaitForSeconds{ListenDelay};
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe([this] { ShakeEarthquakeSong(); });
}

void CameraShakeFromPlayer::Shake() {
    FindMainCamera();
    Shake(duration, intensity);
}

// Does not search for the camera itself: with mainCam or brain unset it does nothing, so direct
// callers need both set.
void CameraShakeFromPlayer::Shake(float durationShake, float intensityShake) {
    if (!mainCam || !brain || !GetObject().ActiveInHierarchy()) return;
    shakeRoutine = StartRoutine(motion.Run(mainCam, brain, durationShake, intensityShake));
}

void CameraShakeFromPlayer::ShakeEarthquakeSong() {
    engine::Log::Info("Shake Earthquake", &GetObject());
    FindMainCamera();
    if (!GetObject().ActiveInHierarchy()) return;
    earthquakeRoutine = StartRoutine(EarthquakeSequence());
}

engine::Routine CameraShakeFromPlayer::EarthquakeSequence() {
    co_await engine::WaitForSeconds{EarthquakeWait};
    hold.Hold();
    Shake(EarthquakeDuration, EarthquakeIntensity);
    // Waiting on the shake keeps the hero held for its 3 seconds; with no shake to wait for he is
    // let go at once.
    if (shakeRoutine) co_await shakeRoutine.Handle();
    hold.Release();
}

void CameraShakeFromPlayer::OnDeactivate() {
    // The main camera lives outside this scene object: put it back and hand it to its driver, and
    // let the hero go, whatever the sequences were doing.
    earthquakeRoutine.Stop();
    shakeRoutine.Stop();
    motion.Restore();
    hold.Release();
}

void CameraShakeFromPlayer::OnDestroy() {
    earthquake.Release();
}
