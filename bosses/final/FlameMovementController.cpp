/*
 * Moves one flame round its spots in an endless routine that starts on activation: jump, fade in,
 * open the contact area, wait, close the area, fade out. With the default inPosTime a round takes
 * about three seconds, 0.5 + 2 + 0.5, and the flame can be touched for the middle two.
 */
#include "bosses/final/FlameMovementController.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

void FlameMovementController::OnActivate() {
    StartRoutine(MoveToAnotherPosition());
}

void FlameMovementController::OnDeactivate() {
    // The flame stays as it was, its contact area too.
    StopAllRoutines();
}

int FlameMovementController::DrawSpot() {
    const int count = static_cast<int>(posToAppear.size());
    // With one spot there is no other to go to: it stays there rather than drawing for ever.
    if (count < 2) return 0;
    // Draws again until the spot differs from the present one: with three spots and currentPos 0,
    // a drawn 0 is thrown away and 1 or 2 is kept. The first draw leaves out the starting
    // currentPos too.
    int drawn = engine::Random::Range(0, count);
    while (drawn == currentPos)
        drawn = engine::Random::Range(0, count);
    return drawn;
}

engine::Routine FlameMovementController::MoveToAnotherPosition() {
    if (posToAppear.empty()) {
        engine::Log::Error("FlameMovementController has no spot to appear at; the flame stays put",
                           &GetObject());
        co_return;
    }
    if (posToAppear.size() < 2)
        engine::Log::Error("FlameMovementController needs at least two spots; the flame keeps to its one",
                           &GetObject());
    while (true) {
        currentPos = DrawSpot();
        GetTransform().SetPosition(posToAppear[static_cast<std::size_t>(currentPos)]);
        co_await FadeIn();
        SetTouchable(true);
        co_await engine::WaitForSeconds{inPosTime};
        SetTouchable(false);
        co_await FadeOut();
    }
}

void FlameMovementController::SetTouchable(bool on) {
    if (engine::Collider2D* area = col.Get()) area->SetEnabled(on);
}

void FlameMovementController::SetAlpha(float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& ref : rends)
        if (engine::SpriteRenderer* rend = ref.Get()) rend->color.a = alpha;
}

engine::Routine FlameMovementController::FadeIn() {
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        // Alpha is written before time is added, so the first frame at a new spot starts at 0.
        SetAlpha(engine::Mathf::Clamp01(elapsed / FadeSeconds));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop may stop short, say at 0.48 of 0.5 seconds with alpha 0.96, so the end value is set
    // outright.
    SetAlpha(1.0f);
}

engine::Routine FlameMovementController::FadeOut() {
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        SetAlpha(1.0f - engine::Mathf::Clamp01(elapsed / FadeSeconds));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    SetAlpha(0.0f);
}
