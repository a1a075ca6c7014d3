/*
 * Carries the hero along a row of steps when he enters one of two triggers. Both directions follow
 * one path: TakeHero, a walk to the trigger, a hop per pair of steps, a walk to the exit,
 * GiveHeroBack. They share one routine slot, so a ride in progress refuses a second one. TakeHero
 * and GiveHeroBack must stay paired, and OnDeactivate makes up the second half when a ride is cut
 * short.
 */
#include "world/traversal/Stair.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include "player/movement/Movement.h"
#include <algorithm>
#include <cstddef>

namespace {

// An unset listener leaves the caller's fallback, which for both rides is the stair's own
// position.
engine::Vector3 PositionOf(const CollisionListener* listener, engine::Vector3 fallback) {
    return listener ? listener->GetTransform().Position() : fallback;
}

} // namespace

void Stair::OnStart() {
    if (CollisionListener* up = goUpListener.Get()) {
        goUpEnter =
            up->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoUpTriggerEnter(other); });
        up->SetAsTrigger(true);
    }
    if (CollisionListener* down = goDownListener.Get()) {
        goDownEnter =
            down->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoDownTriggerEnter(other); });
        down->SetAsTrigger(true);
    }
}

// The player held by the game data comes first; the current hero body serves only when there is no
// game data or no player in it.
HeroBody* Stair::Hero() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return HeroBody::Of(hero);
    return HeroBody::Current();
}

void Stair::GoUpTriggerEnter(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject())) ClimbStairs();
}

void Stair::GoDownTriggerEnter(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject())) DownStairs();
}

void Stair::ClimbStairs() {
    // The exit is checked here because the routine dereferences it at its end without another
    // check.
    if (stairRoutine.IsRunning() || !Hero() || !upExit || !GetObject().ActiveInHierarchy()) return;
    stairRoutine = StartRoutine(ClimbStairsRoutine());
}

void Stair::DownStairs() {
    if (stairRoutine.IsRunning() || !Hero() || !downExit || !GetObject().ActiveInHierarchy()) return;
    stairRoutine = StartRoutine(DownStairRoutine());
}

void Stair::SetTriggersActive(bool active) {
    for (CollisionListener* listener : {goUpListener.Get(), goDownListener.Get()}) {
        // A trigger on the stair's own object would switch the stair off with it.
        if (listener && &listener->GetObject() != &GetObject()) listener->GetObject().SetActive(active);
    }
}

// The triggers go off before the hero is looked up, so even a ride without a hero relies on
// GiveHeroBack to turn them on again.
void Stair::TakeHero() {
    SetTriggersActive(false);
    HeroBody* hero = Hero();
    if (!hero) return;
    if (PlayerController* player = gameData ? gameData->Player() : nullptr)
        movementOff.Take(player);
    else
        movementOff.Take();
    if (Movement* mover = hero->Movement()) mover->LoopWalking();
}

// Ends the walking loop that TakeHero began before movement is handed back.
void Stair::GiveHeroBack() {
    if (HeroBody* hero = Hero())
        if (Movement* mover = hero->Movement()) mover->Stop();
    movementOff.Give();
    SetTriggersActive(true);
}

// Moves in a straight line from where the hero stands now. The clamp ends it on the target: with
// 0.15 seconds and frames of 0.1, t is about 0.67, then 1. A length of zero moves nothing.
engine::Routine Stair::Walk(engine::Vector3 target, float seconds, bool scriptedMove) {
    HeroBody* hero = Hero();
    if (!hero) co_return;
    const engine::Vector3 from = hero->GetTransform().Position();
    const engine::Vector3 way = target - from;
    const engine::Vector2 direction = engine::Vector2(way.x, way.y).Normalized();
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += co_await engine::NextFrame{};
        // Looked up again after each wait, since the hero may have gone in the meantime.
        hero = Hero();
        if (!hero) co_return;
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        hero->GetTransform().SetPosition(from + way * t);
        if (scriptedMove)
            if (Movement* mover = hero->Movement()) mover->Move(direction, true);
    }
}

// With the default curves, half of a hop from (0, 0) to (2, 1) at height 1 puts the hero at (1,
// 1.5). A duration of zero skips the loop, so the division never meets it.
engine::Routine Stair::Hop(engine::Vector3 from, engine::Vector3 to, float duration, float height) {
    for (float j = 0.0f; j < duration; j += co_await engine::NextFrame{}) {
        HeroBody* hero = Hero();
        if (!hero) co_return;
        const float s = speedCurve.Evaluate(j / duration);
        const float h = jumpCurve.Evaluate(s);
        // Only the travel is clamped, so a speed curve that overshoots cannot carry the hero
        // beyond either step.
        const float along = std::clamp(s, 0.0f, 1.0f);
        hero->GetTransform().SetPosition(
            {from.x + along * (to.x - from.x), from.y + along * (to.y - from.y) + h * height, 0.0f});
    }
}

engine::Routine Stair::ClimbStairsRoutine() {
    TakeHero();
    co_await Walk(PositionOf(goUpListener.Get(), GetTransform().Position()), ApproachSeconds, false);
    // Written as i + 1 < size because size is unsigned: size - 1 would wrap on an empty list. A
    // null step drops both hops that touch it.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (!steps[i] || !steps[i + 1]) continue;
        co_await Hop(steps[i]->Position(), steps[i + 1]->Position(), upDuration, upHeight);
        co_await engine::WaitForSeconds{waitBetweenStep};
    }
    co_await Walk(upExit->Position(), WalkOutSeconds, false);
    GiveHeroBack();
}

engine::Routine Stair::DownStairRoutine() {
    TakeHero();
    co_await Walk(PositionOf(goDownListener.Get(), GetTransform().Position()), ApproachSeconds, false);
    // Counts down to 2 to keep the unsigned index above zero: three steps give hops 2 to 1 and 1
    // to 0.
    for (std::size_t i = steps.size(); i > 1; --i) {
        if (!steps[i - 1] || !steps[i - 2]) continue;
        co_await Hop(steps[i - 1]->Position(), steps[i - 2]->Position(), downDuration, downHeight);
        co_await engine::WaitForSeconds{waitBetweenStep};
    }
    co_await Walk(downExit->Position(), WalkOutSeconds, true);
    GiveHeroBack();
}

// A stopped routine never reaches its own GiveHeroBack, so it is called here; otherwise movement
// and triggers would stay off.
void Stair::OnDeactivate() {
    if (!stairRoutine.IsRunning() && !movementOff.IsTaken()) return;
    stairRoutine.Stop();
    GiveHeroBack();
}
