/*
 * Compares the clock's whole hour with two limits each frame and, on a change, starts one fade per
 * material. isDayTime remembers which way the last change went, so a fade begins once and not
 * every frame. OnStart prepares the materials and that flag for the hour, leaving the first
 * OnFrame to start a fade if one is due. The fades write into the materials, and ShowOnScreen
 * reads one of them back to set the screen wobble.
 */
#include "world/weather/HeatWavesTimeDay.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"
#include <cmath>

namespace {
void Write(const std::shared_ptr<engine::Material>& material, int canDistort, float strength) {
    if (!material) return;
    material->SetInt(HeatWavesTimeDay::CanDistortId(), canDistort);
    material->SetVector(HeatWavesTimeDay::StrenghtId(), {strength, strength, 0.0f, 0.0f});
}
void WriteStrength(const std::shared_ptr<engine::Material>& material, float strength) {
    if (material) material->SetVector(HeatWavesTimeDay::StrenghtId(), {strength, strength, 0.0f, 0.0f});
}
} // namespace

int HeatWavesTimeDay::CanDistortId() {
    static const int id = engine::Material::PropertyToID("_canDistort");
    return id;
}

int HeatWavesTimeDay::StrenghtId() {
    static const int id = engine::Material::PropertyToID("_Strenght");
    return id;
}

void HeatWavesTimeDay::OnStart() {
    if (HubWorld* hub = HubWorld::Current()) {
        if (hub->SharedGameData() && hub->GetGameData()->TimeController())
            timeController = engine::Ref<TimeController>(hub->GetGameData()->TimeController());
        else
            timeController = hub->GetTimeController();
    }
    const TimeController* clock = timeController.Get();
    if (!clock) return;
    const int h = clock->CurrentHours();
    hours = static_cast<float>(h);
    // With isDayTime true and the default limits, the first OnFrame starts a fade-out from these
    // full strengths; the distort flag of 0 keeps the wobble at zero meanwhile. Hours 0 to 7 and
    // 20 match neither branch and leave the materials and isDayTime as they are.
    if (h >= 21 && h <= 23) {
        Write(materialSmallObj, 0, strenghtSmall);
        Write(materialBigObj, 0, strenghtBig);
        Write(materialTiles, 0, strenghtTiles);
        isDayTime = true;
    } else if (h >= 8 && h <= 19) {
        // Strength starts at zero here, so with the default limits a start at 12 fades in from
        // nothing and a start at 18 stays at zero.
        Write(materialSmallObj, 1, 0.0f);
        Write(materialBigObj, 1, 0.0f);
        Write(materialTiles, 1, 0.0f);
        isDayTime = false;
    }
}

void HeatWavesTimeDay::OnFrame() {
    if (const TimeController* clock = timeController.Get()) {
        hours = static_cast<float>(clock->CurrentHours());
        // Both tests are strict: with the defaults of 9 and 16, hours 10 to 15 can fade in, 17 and
        // later can fade out, and 9 or 16 changes nothing.
        if (hours > static_cast<float>(hoursToStopHeatWaves) && isDayTime) {
            StartFades(false);
            isDayTime = false;
        } else if (hours < static_cast<float>(hoursToStopHeatWaves) &&
                   hours > static_cast<float>(hoursToStartHeatWaves) && !isDayTime) {
            StartFades(true);
            isDayTime = true;
        }
    }
    ShowOnScreen();
}

void HeatWavesTimeDay::StartFades(bool in) {
    if (in) {
        smallObjRoutine = StartRoutine(FadeIn(materialSmallObj, strenghtSmall));
        bigObjRoutine = StartRoutine(FadeIn(materialBigObj, strenghtBig));
        tilesRoutine = StartRoutine(FadeIn(materialTiles, strenghtTiles));
    } else {
        smallObjRoutine = StartRoutine(FadeOut(materialSmallObj, strenghtSmall));
        bigObjRoutine = StartRoutine(FadeOut(materialBigObj, strenghtBig));
        tilesRoutine = StartRoutine(FadeOut(materialTiles, strenghtTiles));
    }
}

engine::Routine HeatWavesTimeDay::FadeIn(std::shared_ptr<engine::Material> material, float strength) {
    if (material) material->SetInt(CanDistortId(), 1);
    const float d = fadeHeatWavesDuration;
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        // Half the strength is reached after 10 of 20 seconds; a zero duration writes the full
        // strength at once instead of dividing by zero.
        WriteStrength(material, d > 0.0f ? strength * elapsed / d : strength);
        co_await engine::NextFrame{};
        if (elapsed >= d) break;
    }
}

engine::Routine HeatWavesTimeDay::FadeOut(std::shared_ptr<engine::Material> material, float strength) {
    const float d = fadeHeatWavesDuration;
    float elapsed = 0.0f;
    for (;;) {
        // Testing before the write means a zero duration just clears the flag and never divides.
        // The flag is cleared only after the fade, because ShowOnScreen gives no wobble without
        // it.
        if (elapsed >= d) {
            if (material) material->SetInt(CanDistortId(), 0);
            break;
        }
        elapsed += engine::Time::DeltaTime();
        WriteStrength(material, strength * (1.0f - elapsed / d));
        co_await engine::NextFrame{};
    }
}

void HeatWavesTimeDay::ShowOnScreen() {
    auto* render = GetRuntime().FindSystem<engine::RenderSystem>();
    if (!render) return;
    float share = 0.0f;
    const std::shared_ptr<engine::Material>& ground = materialTiles ? materialTiles : materialBigObj;
    const float full = materialTiles ? strenghtTiles : strenghtBig;
    // A strength of 0.01 against a full 0.02 gives a share of 0.5 and a wobble of 0.005. The clamp
    // below absorbs a fade's last step past either end.
    if (ground && ground->GetInt(CanDistortId()) == 1 && full != 0.0f)
        share = ground->GetVector(StrenghtId()).x / full;
    render->screenEffects.wobble = FullWobble * std::fmax(0.0f, std::fmin(share, 1.0f));
}

void HeatWavesTimeDay::OnDestroy() {
    // The wobble belongs to this scene's view; the materials keep what was written.
    if (auto* render = GetRuntime().FindSystem<engine::RenderSystem>()) render->screenEffects.wobble = 0.0f;
}
