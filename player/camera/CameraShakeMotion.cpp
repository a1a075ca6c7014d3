/*
 * Jolts a camera about its resting place with its driver off, then puts both back. The shaking
 * flag marks origin as valid, so Restore acts once per shake, whether Run reaches its end or the
 * owner cuts it short.
 */
#include "player/camera/CameraShakeMotion.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void CameraShakeMotion::Restore() {
    if (!shaking) return;
    shaking = false;
    if (engine::Object* moved = camera.Get()) moved->transform.SetLocalPosition(origin);
    if (engine::CameraBrain* driver = brain.Get()) driver->SetEnabled(true);
}

engine::Routine CameraShakeMotion::Run(engine::Ref<engine::Object> target,
                                       engine::Ref<engine::CameraBrain> driver, float duration,
                                       float intensity) {
    // Must come before origin is read, or a new shake would take a shifted position as the resting
    // place.
    Restore();
    engine::Object* moved = target.Get();
    if (!moved) co_return;
    camera = target;
    brain = driver;
    origin = moved->transform.LocalPosition();
    shaking = true;
    if (engine::CameraBrain* off = brain.Get()) off->SetEnabled(false);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::Object* now = camera.Get();
        if (!now) break;
        // Offsets start from origin, not from the last position: at intensity 0.15, x and y stay
        // within 0.15 of it.
        now->transform.SetLocalPosition({origin.x + engine::Random::Range(-1.0f, 1.0f) * intensity,
                                         origin.y + engine::Random::Range(-1.0f, 1.0f) * intensity,
                                         origin.z});
        elapsed += co_await engine::NextFrame{};
    }
    Restore();
}
