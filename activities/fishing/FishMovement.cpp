/*
 * Moves and fades a fish with two endless routines started together in OnStart. Swim owns the
 * heading: each leg picks a new direction, eases the fish's up vector towards it and moves along
 * that vector, while SomethingAhead can cut in with a sharper turn. Fade runs on its own clock and
 * shares only the sprites and `isVisible` with the start-up code.
 */
#include "activities/fishing/FishMovement.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include <algorithm>

void FishMovement::OnStart() {
    StartRoutine(Swim());
    StartRoutine(Fade());
    // One random factor scales all three axes, so the fish varies in size but keeps its
    // proportions.
    GetTransform().SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f} * engine::Random::Range(0.6f, 1.0f));
    GetTransform().SetUp({engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f});
    isVisible = engine::Random::Value() >= 0.5f;
    SetAlpha(isVisible ? 1.0f : 0.0f);
}

void FishMovement::SetAlpha(float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : spriteRenderers)
        if (engine::SpriteRenderer* look = renderer.Get()) look->color.a = alpha;
}

// Casts a ray from the fish's position along its up vector. A hit on the fish's own object does
// not count as an obstacle.
bool FishMovement::SomethingAhead() const {
    const engine::Vector3 up = GetTransform().Up();
    const engine::Vector3 from = GetTransform().Position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({from.x, from.y}, {up.x, up.y}, viewDistance);
    return hit && &hit.collider->GetObject() != &GetObject();
}

engine::Routine FishMovement::Swim() {
    for (;;) {
        const engine::Vector3 up = GetTransform().Up();
        const engine::Vector3 right = GetTransform().Right();
        // Up and right lie about 1.41 apart, so a step of 0.1 towards right turns the heading by
        // roughly 4 degrees and a step of 0.7 by roughly 44. Free turns therefore always bear
        // right.
        direction = engine::Vector3::MoveTowards(up, right, engine::Random::Range(0.1f, 0.7f)).Normalized();
        isTurning = true;
        const float legLength = engine::Random::Range(minDuration, maxDuration);
        float turnTime = turnDuration;
        float legClock = 0.0f;
        float turnClock = 0.0f;
        while (legClock < legLength) {
            const float dt = co_await engine::NextFrame{};
            legClock += dt;
            if (isTurning) {
                // The blend starts from the current up vector, not from the one held when the turn
                // began, so the growing fraction compounds and most of the turn is done well
                // before turnTime is up.
                GetTransform().SetUp(engine::Vector3::Lerp(GetTransform().Up(), direction,
                                                           std::clamp(turnClock / turnTime, 0.0f, 1.0f)));
                turnClock += dt;
                if (turnClock >= turnTime) {
                    isTurning = false;
                    isTurningFromCollision = false;
                    turnTime = turnDuration;
                }
            }
            GetTransform().Translate(GetTransform().Up() * (speed * dt));
            if (!isTurningFromCollision && SomethingAhead()) {
                // A quarter to the left of the last heading, taken slower than a free turn.
                isTurningFromCollision = true;
                // Restarting the leg clock gives the evasive turn a whole leg to play out in.
                legClock = 0.0f;
                turnClock = 0.0f;
                // A target heading of (0, 1) becomes (-1, 0). `isTurningFromCollision` keeps this
                // from repeating each frame while the obstacle is still in view.
                direction = {-direction.y, direction.x, 0.0f};
                isTurning = true;
                turnTime = 1.5f;
            }
        }
        // Yields between legs, so the outer loop still gives up the frame when a leg length of
        // zero skips the inner one.
        co_await engine::NextFrame{};
    }
}

engine::Routine FishMovement::Fade() {
    for (;;) {
        const float wait = engine::Random::Range(fadeEveryMin, fadeEveryMax);
        for (float clock = 0.0f; clock < wait;)
            clock += co_await engine::NextFrame{};
        isVisible = !isVisible;
        const float alpha = isVisible ? 1.0f : 0.0f;
        for (const engine::Ref<engine::SpriteRenderer>& renderer : spriteRenderers)
            if (engine::SpriteRenderer* look = renderer.Get())
                engine::Tweens::Fade(*look, alpha, fadeDuration);
        // Waits out the tween before the next pause is drawn, so fades never overlap. With the
        // default values one fade starts 10 to 22 seconds after the last.
        for (float clock = 0.0f; clock < fadeDuration;)
            clock += co_await engine::NextFrame{};
    }
}
