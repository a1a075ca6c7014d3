/*
 * Repeats a cycle of random wait and double flash on one light. OnFrame starts a cycle whenever
 * thunderCalled is clear, and the routine clears it at the end; deactivation clears it too, so the
 * cycle can start afresh.
 */
#include "bosses/final/BossRoomLightController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"

void BossRoomLightController::OnFrame() {
    if (thunderCalled) return;
    thunderCalled = true;
    thunder = StartRoutine(Thunder());
}

void BossRoomLightController::OnDeactivate() {
    thunder.Stop();
    // The thunder in flight is gone with its routine: the next activation draws a new one, and the
    // light does not stay lit half-way through a flash.
    thunderCalled = false;
    // Darkens the light only if a flash was cut short; during the pause its intensity is left
    // alone.
    if (flashing) SetIntensity(0.0f);
    flashing = false;
}

void BossRoomLightController::SetIntensity(float value) {
    if (engine::Light2D* light = thunderLight.Get()) light->intensity = value;
}

engine::Routine BossRoomLightController::Ramp(float length, bool rising) {
    float elapsed = 0.0f;
    while (true) {
        if (elapsed < length) {
            const float t = engine::Mathf::Clamp01(elapsed / length);
            SetIntensity(rising ? t : 1.0f - t);
        } else {
            SetIntensity(rising ? 1.0f : 0.0f);
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine BossRoomLightController::Thunder() {
    co_await engine::WaitForSeconds{engine::Random::Range(minTime, maxTime)};
    flashing = true;
    co_await Ramp(0.2f, true);
    co_await Ramp(0.1f, false);
    co_await Ramp(0.5f, true);
    co_await Ramp(0.5f, false);
    SetIntensity(0.0f);
    flashing = false;
    // Cleared last, so the next pause is drawn after the light is dark.
    thunderCalled = false;
}
