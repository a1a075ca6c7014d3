/*
 * Moves a light between zero and the intensity it had at start, in a straight line over time.
 * TurnOn and TurnOff decide whether to act, and Change either sets the value at once or starts the
 * coroutine.
 */
#include "world/weather/LightEffects.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include <algorithm>

void LightEffects::OnStart() {
    if (!lightTarget) lightTarget = GetObject().GetComponent<engine::Light2D>();
    // Read before any fade, as this value is the level TurnOn returns to.
    if (engine::Light2D* light = lightTarget.Get()) intensity = light->intensity;
}

void LightEffects::TurnOn(float duration) {
    engine::Light2D* light = lightTarget.Get();
    if (!light || light->intensity > AlreadyOnAbove || !GetObject().ActiveInHierarchy()) return;
    Change(duration, intensity);
}

void LightEffects::TurnOff(float duration) {
    if (!lightTarget || !GetObject().ActiveInHierarchy()) return;
    Change(duration, 0.0f);
}

void LightEffects::Change(float duration, float target) {
    // No time to fade over: the light takes its new intensity at once instead of keeping the old.
    if (duration <= 0.0f) {
        if (engine::Light2D* light = lightTarget.Get()) light->intensity = target;
        return;
    }
    StartRoutine(ChangeIntensity(duration, target));
}

engine::Routine LightEffects::ChangeIntensity(float duration, float target) {
    engine::Light2D* start = lightTarget.Get();
    if (!start) co_return;
    const float initial = start->intensity;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // Looked up again after each wait, since the light may have gone in between.
        engine::Light2D* light = lightTarget.Get();
        if (!light) co_return;
        // From 0 to 1 over 2 seconds, an elapsed 0.5 gives 0.25; the clamp makes the last step
        // land on the target.
        light->intensity = initial + (target - initial) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
}
