/*
 * Gives a sprite's material a random noise offset once at start, then sets its snow amount from
 * the clock each frame. The amount is computed afresh from the hour and minute, so a jump in time
 * shows at the next frame.
 */
#include "world/weather/RandomSnowOffset.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/TimeController.h"

int RandomSnowOffset::NoiseOffsetId() {
    static const int id = engine::Material::PropertyToID("_NoiseOffset");
    return id;
}

int RandomSnowOffset::SnowAmountId() {
    static const int id = engine::Material::PropertyToID("_SnowAmount");
    return id;
}

float RandomSnowOffset::SnowAt(int hours, int minutes) {
    const float t = static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f;
    // 18:00 gives 18 / 24 - 0.55 = 0.2, and the value climbs to almost 0.45 by midnight, where the
    // next line takes over.
    if (hours >= 18 && hours <= 23) return t / 24.0f - 0.55f;
    // 0:00 gives 0.45, 3:30 gives -0.05 and 7:59 about -0.69; nothing here clamps the negative
    // values.
    if (hours >= 0 && hours <= 7) return t / -7.0f + 0.45f;
    return 0.0f;
}

void RandomSnowOffset::OnStart() {
    rend = GetObject().GetComponent<engine::SpriteRenderer>();
    if (HubWorld* hub = HubWorld::Current()) timeController = hub->GetTimeController();
    if (engine::SpriteRenderer* renderer = rend.Get()) {
        const float x = engine::Random::Range(0.0f, MaxNoiseOffset);
        const float y = engine::Random::Range(0.0f, MaxNoiseOffset);
        if (auto copy = renderer->GetMaterial()) copy->SetVector(NoiseOffsetId(), {x, y, 0.0f, 0.0f});
    }
}

void RandomSnowOffset::OnFrame() {
    engine::SpriteRenderer* renderer = rend.Get();
    const TimeController* clock = timeController.Get();
    if (!renderer || !clock) return;
    if (auto copy = renderer->GetMaterial())
        copy->SetFloat(SnowAmountId(), SnowAt(clock->CurrentHours(), clock->CurrentMinutes()));
}
