/*
 * Tips the die one tile away from the hero when he touches it. Physics steps keep the four
 * canRotate flags current; a touch picks the direction from where the hero stands, applies the new
 * colour straight away and starts LerpToNewPos, which holds the hero still, plays the push and
 * slides the die. isRolling blocks further pushes until the slide ends, and heroFrozen records
 * that movement must be given back if the die is deactivated midway.
 */
#include "puzzles/rooms/dice/RotatingDice.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include <algorithm>

void RotatingDice::OnStart() {
    renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    diceAnim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Animator* anim = diceAnim.Get()) anim->speed = 1.1f;
    // Belt memory set before the start is overwritten from the shown colour.
    const DiceFace face = DiceFace::From(currentDiceColor);
    currentHorizontalDiceColor = face.currentHorizontalDiceColor;
    isGreenActiveInHorizontal = face.isGreenActiveInHorizontal;
    heroRoutine = StartRoutine(TakeHero());
}

engine::Routine RotatingDice::TakeHero() {
    co_await engine::WaitForSeconds{0.5f};
    FindHero();
}

void RotatingDice::FindHero() {
    // The player held by the hub's game data is preferred; HeroBody::Current is the fallback.
    HeroBody* hero = nullptr;
    if (HubWorld* hub = HubWorld::Current())
        if (GameData* data = hub->GetGameData()) hero = HeroBody::Of(data->Player());
    if (!hero) hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    playerAnim = engine::Ref<engine::Animator>(hero ? hero->GetAnimator() : nullptr);
}

void RotatingDice::Reset() {
    const DiceFace face = DiceFace::From(currentDiceColor);
    currentHorizontalDiceColor = face.currentHorizontalDiceColor;
    isGreenActiveInHorizontal = face.isGreenActiveInHorizontal;
    if (engine::Animator* anim = diceAnim.Get()) anim->SetTrigger("Restart");
}

void RotatingDice::OnPhysicsStep() {
    const engine::Vector3 at = GetTransform().Position();
    // The four rays start 0.51 from a point 0.25 below the die's position and run 0.58 further,
    // reaching 1.09, just short of the 1.16 step. A hit blocks that side unless it is a Switch,
    // which a die may roll onto.
    const auto free = [](engine::Vector2 origin, engine::Vector2 direction) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, 0.58f);
        return !hit || hit.collider->GetObject().CompareTag("Switch");
    };
    canRotateUp = free({at.x, at.y + 0.26f}, {0.0f, 1.0f});
    canRotateDown = free({at.x, at.y - 0.76f}, {0.0f, -1.0f});
    canRotateLeft = free({at.x - 0.51f, at.y - 0.25f}, {-1.0f, 0.0f});
    canRotateRight = free({at.x + 0.51f, at.y - 0.25f}, {1.0f, 0.0f});
}

void RotatingDice::Apply(const DiceRoll& roll) {
    currentDiceColor = roll.after.color;
    currentHorizontalDiceColor = roll.after.currentHorizontalDiceColor;
    isGreenActiveInHorizontal = roll.after.isGreenActiveInHorizontal;
    if (engine::Animator* anim = diceAnim.Get()) anim->SetTrigger(roll.trigger);
}

void RotatingDice::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player") || isRolling) return;
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector3 offset = other.GetTransform().Position() - at;
    // Negative when the hero stands on the die's left: at -0.9 he is past the 0.6 threshold, so
    // the die goes right, say from x 3 to 4.16.
    const float d = engine::Vector3::Dot(offset, GetTransform().Right());
    const DiceFace face{currentDiceColor, currentHorizontalDiceColor, isGreenActiveInHorizontal};
    engine::Vector2 target{at.x, at.y};
    if (d < -DiceRules::SideThreshold) {
        // A blocked side ends the push; the vertical directions are not tried instead.
        if (!canRotateRight) return;
        isRotatingRight = true;
        // The colour changes before the slide, so a switch entered on the way sees the new one.
        Apply(DiceRules::Sideways(face, true));
        target.x += DiceRules::Step;
    } else if (d > DiceRules::SideThreshold) {
        if (!canRotateLeft) return;
        isRotatingRight = false;
        Apply(DiceRules::Sideways(face, false));
        target.x -= DiceRules::Step;
    } else if (offset.y < 0.0f && canRotateUp) {
        isRotatingUp = true;
        Apply(DiceRules::Vertical(face, true));
        target.y += DiceRules::Step;
    } else if (offset.y > 0.0f && canRotateDown) {
        isRotatingUp = false;
        Apply(DiceRules::Vertical(face, false));
        target.y -= DiceRules::Step;
    } else {
        return;
    }
    isRolling = true;
    // A push can come before the half-second hero lookup has run.
    if (!player) FindHero();
    rollRoutine = StartRoutine(LerpToNewPos(target));
}

engine::Routine RotatingDice::LerpToNewPos(engine::Vector2 target) {
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) {
        hero->DisablePlayerMovement();
        // Set only when a hero control was found, so OnDeactivate undoes only this die's own
        // freeze.
        heroFrozen = true;
    }
    if (engine::Animator* anim = playerAnim.Get()) {
        anim->Rebind();
        anim->SetBool(Pushing, true);
    }
    co_await engine::WaitForSeconds{LeanSeconds};
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(PushSound);
    if (engine::Animator* anim = playerAnim.Get()) anim->SetBool(Pushing, false);
    const engine::Vector3 start = GetTransform().Position();
    float t = 0.0f;
    while (t < RollSeconds) {
        // Halfway through, at t 0.25 of 0.5 s, k is 0.5.
        const float k = std::clamp(t / RollSeconds, 0.0f, 1.0f);
        GetTransform().SetPosition(
            {start.x + (target.x - start.x) * k, start.y + (target.y - start.y) * k, 0.0f});
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->EnablePlayerMovement();
    heroFrozen = false;
    // The loop ends without drawing k = 1, so the exact target is set here; otherwise each roll
    // would stop a little short.
    GetTransform().SetPosition({target.x, target.y, 0.0f});
    isRolling = false;
}

void RotatingDice::OnDeactivate() {
    // A roll cut short must not leave the hero frozen, nor the die deaf to pushes.
    isRolling = false;
    if (!heroFrozen) return;
    heroFrozen = false;
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->EnablePlayerMovement();
}
