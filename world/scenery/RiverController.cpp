/*
 * Both public calls reset lerpAmount and start Change(), which waits out its delay and then
 * rescales the sprite's object frame by frame.
 */
#include "world/scenery/RiverController.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

void RiverController::OnStart() {
    renderer = GetObject().GetComponent<engine::SpriteRenderer>();
}

void RiverController::DryOutRiver() {
    lerpAmount = 0.0f;
    riverRoutine = StartRoutine(Change(delayDryOut, true));
}

void RiverController::FillRiver() {
    lerpAmount = 0.0f;
    riverRoutine = StartRoutine(Change(delayFillIn, false));
}

engine::Routine RiverController::Change(float delay, bool dry) {
    co_await engine::WaitForSeconds{delay};
    // Progress counts frames, not seconds: at the default speed of 0.003 the loop takes about 334
    // frames, whatever the frame rate.
    while (lerpAmount < 1.0f) {
        const float fraction = std::clamp(lerpAmount, 0.0f, 1.0f);
        // Read afresh each frame, so the other axes keep their current scale.
        engine::Vector3 scale = GetTransform().LocalScale();
        (isHorizontal ? scale.x : scale.y) = dry ? 1.0f - fraction : fraction;
        GetTransform().SetLocalScale(scale);
        lerpAmount += speed;
        co_await engine::NextFrame{};
    }
}
