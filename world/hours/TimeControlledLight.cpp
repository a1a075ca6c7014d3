/*
 * Tints its targets each frame from a ring of day colours. The registry's listener supplies the
 * clock, OnFrame turns its hour and minute into a colour through ColorAt, and Apply writes that
 * colour to the targets that still exist. The colour moves in steps of one game minute, because
 * the clock's fraction leaves out seconds.
 */
#include "world/hours/TimeControlledLight.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"
#include <algorithm>
#include <cmath>

void TimeControlledLight::OnStart() {
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) return; // without a registry there is no clock to follow
    registryListener = gameData->AddTimeControllerListener([this] {
        if (gameData) timeController = engine::Ref<TimeController>(gameData->TimeController());
    });
}

engine::Color TimeControlledLight::ColorAt(float fractionHours) const {
    const int n = static_cast<int>(dayColors.size());
    if (n == 0) return engine::Color::White();
    if (n == 1) return dayColors[0];
    const float day = fractionHours / 24.0f;
    // With 4 colours at hour 9, day is 0.375 and k is 1; s below is then 0.5, halfway from colour
    // 0 to colour 1. The clamp keeps k a valid index even if the hour reaches 24.
    const int k = std::clamp(static_cast<int>(std::floor(day * static_cast<float>(n))), 0, n - 1);
    // The first segment starts from the last colour, so the blend runs across midnight without a
    // jump.
    const engine::Color from = dayColors[static_cast<std::size_t>(k == 0 ? n - 1 : k - 1)];
    const engine::Color to = dayColors[static_cast<std::size_t>(k)];
    const float s =
        std::clamp((day - static_cast<float>(k) / static_cast<float>(n)) * static_cast<float>(n), 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
            from.a + (to.a - from.a) * s};
}

void TimeControlledLight::OnFrame() {
    const TimeController* clock = timeController.Get();
    // With no colours the targets keep their own; ColorAt would paint them white.
    if (!clock || dayColors.empty()) return;
    Apply(ColorAt(clock->CurrentFractionHours()));
}

// Alpha is written too, so a fade set elsewhere on a target lasts only until the next frame's
// colour.
void TimeControlledLight::Apply(engine::Color color) {
    for (const engine::Ref<engine::Light2D>& light : lights)
        if (engine::Light2D* target = light.Get()) target->color = color;
    for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites)
        if (engine::SpriteRenderer* target = sprite.Get()) target->color = color;
    for (const engine::Ref<engine::ParticleSystem>& particles : particleSystems)
        if (engine::ParticleSystem* target = particles.Get()) target->startColor = color;
}

void TimeControlledLight::OnDestroy() {
    registryListener.Release();
}
