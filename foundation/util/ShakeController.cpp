/*
 * Each frame either offsets the target randomly around its rest position or puts it back there,
 * depending on whether shakeDuration is above 0. Shake and TriggerShake merely set that countdown,
 * the first after a delay.
 */
#include "foundation/util/ShakeController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ShakeController::OnCreate() {
    // Has to be filled in before OnActivate reads the rest position from it.
    if (!transform) transform = &GetObject();
}

void ShakeController::OnActivate() {
    if (engine::Object* target = transform.Get()) initialPosition = target->transform.LocalPosition();
}

void ShakeController::OnStart() {
    if (shakeOnStart) Shake();
}

void ShakeController::OnFrame() {
    engine::Object* target = transform.Get();
    if (!target) return;
    if (shakeDuration > 0.0f) {
        target->transform.SetLocalPosition(initialPosition +
                                           engine::Random::InsideUnitSphere() * shakeMagnitude);
        // With Duration 10 and dampingSpeed 3 a shake lasts about 3.3 s, not 10.
        shakeDuration -= engine::Time::DeltaTime() * dampingSpeed;
    } else {
        shakeDuration = 0.0f;
        target->transform.SetLocalPosition(initialPosition);
    }
}

void ShakeController::Shake() {
    StartRoutine(DelayedShake());
}

void ShakeController::TriggerShake() {
    // Replaces the remaining time instead of adding to it, so a repeated trigger restarts the
    // countdown.
    shakeDuration = Duration;
}

engine::Routine ShakeController::DelayedShake() {
    co_await engine::WaitForSeconds{timmerFloat};
    shakeDuration = Duration;
}
