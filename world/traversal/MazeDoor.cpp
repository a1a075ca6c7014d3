/*
 * Walks the hero into one door and out of the door linked to it, fading cover sprites on the way.
 * EnterDoor starts a routine that slides him to the enter point, applies the size changes and
 * calls ExitDoor on connectedDoor, which puts him at its own enter point and walks him to its
 * exit. isEntering and isLeaving keep a door from starting a walk twice, and holdingMovement marks
 * the door that must give him his movement back.
 */
#include "world/traversal/MazeDoor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/StatusEffects.h"
#include "player/movement/DirectionalTrigger.h"
#include "player/movement/Movement.h"
#include <algorithm>

namespace {

// Values of t outside 0 to 1 would overshoot the two points, so both routines clamp t first.
engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * t;
}

} // namespace

void MazeDoor::OnStart() {
    if (DirectionalTrigger* trigger = directionalTrigger.Get())
        actionPerformed = trigger->ActionPerformed.Subscribe([this] { PlayerEntered(); });
    else
        engine::Log::Warning("MazeDoor " + GetObject().name + " has no directionalTrigger", &GetObject());
    for (const engine::Ref<engine::SpriteRenderer>& cover : fadeSprites)
        if (engine::SpriteRenderer* sprite = cover.Get())
            sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

// Prefers the player in this door's game data over the current hero. The routines ask again after
// their waits, since the hero may be gone by then.
HeroBody* MazeDoor::Hero() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return HeroBody::Of(hero);
    return HeroBody::Current();
}

HeroControl* MazeDoor::Control() const {
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return HeroControl::Of(hero);
    return HeroControl::Current();
}

void MazeDoor::SetCoverAlpha(float alpha) const {
    for (const engine::Ref<engine::SpriteRenderer>& cover : fadeSprites)
        if (engine::SpriteRenderer* sprite = cover.Get()) sprite->color.a = alpha;
}

// Takes control from the player but keeps the walk going, because the routines move the transform
// themselves.
void MazeDoor::HoldHero(HeroBody& hero) {
    if (HeroControl* control = Control()) control->DisablePlayerMovement();
    if (Movement* mover = hero.Movement()) mover->LoopWalking();
    holdingMovement = true;
}

void MazeDoor::FreeHero() {
    if (HeroControl* control = Control()) control->EnablePlayerMovement();
    holdingMovement = false;
}

void MazeDoor::EnterDoor() {
    if (isEntering || isLeaving) return;
    HeroBody* hero = Hero();
    if (!hero || !enter || !GetObject().ActiveInHierarchy()) return;
    if (allowOnlyScaled) {
        // A hero without status effects is turned away from a scaled-only door just like one who
        // is not scaled.
        const StatusEffects* effects = hero->StatusEffects();
        if (!effects || !effects->IsScaled()) return;
    }
    enterRoutine = StartRoutine(EnterDoorRoutine());
}

engine::Routine MazeDoor::EnterDoorRoutine() {
    isEntering = true;
    HeroBody* hero = Hero();
    if (!hero) {
        isEntering = false;
        co_return;
    }
    HoldHero(*hero);
    const engine::Vector3 from = hero->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < enterDuration) {
        elapsed += co_await engine::NextFrame{};
        // With enterDuration 0.5 and 0.1 seconds gone, t is 0.2: a fifth of the way in and a cover
        // alpha of 0.2. The clamp makes a last frame that runs past the duration land exactly on
        // the point.
        const float t = std::clamp(enterDuration > 0.0f ? elapsed / enterDuration : 1.0f, 0.0f, 1.0f);
        if (HeroBody* inside = Hero()) inside->GetTransform().SetPosition(Lerp(from, enter->Position(), t));
        SetCoverAlpha(t);
    }
    isEntering = false;
    hero = Hero();
    if (!hero) co_return;
    if (StatusEffects* effects = hero->StatusEffects()) {
        // Scaling down wins when both flags are set.
        if (scaleDownWhenPlayerEnter)
            effects->ScaleDown();
        else if (resetScaleWhenPlayerEnter)
            effects->ResetScale();
    }
    MazeDoor* other = connectedDoor.Get();
    // With no linked door to take over, this one has to free the hero itself.
    if (!other) {
        FreeHero();
        co_return;
    }
    // The connected door holds the hero from here on.
    holdingMovement = false;
    other->ExitDoor();
    // This cover is still opaque; it is cleared shortly after the hero has been passed to the
    // other door.
    co_await engine::WaitForSeconds{CoverClearSeconds};
    SetCoverAlpha(0.0f);
    co_await engine::NextFrame{};
}

void MazeDoor::ExitDoor() {
    if (isLeaving) return;
    if (!Hero() || !enter || !exit || !GetObject().ActiveInHierarchy()) {
        // Nobody would give the hero his control back otherwise.
        if (HeroControl* control = Control()) control->EnablePlayerMovement();
        engine::Log::Warning("MazeDoor " + GetObject().name +
                                 " cannot let the hero out (inactive or no points)",
                             &GetObject());
        return;
    }
    exitRoutine = StartRoutine(ExitDoorRoutine());
}

engine::Routine MazeDoor::ExitDoorRoutine() {
    isLeaving = true;
    // The hero appears inside, so the cover starts opaque and fades as he walks out: a quarter of
    // the way leaves an alpha of 0.75.
    for (const engine::Ref<engine::SpriteRenderer>& cover : fadeSprites)
        if (engine::SpriteRenderer* sprite = cover.Get()) sprite->color = engine::Color::White();
    HeroBody* hero = Hero();
    if (!hero) {
        isLeaving = false;
        co_return;
    }
    HoldHero(*hero);
    if (resetScaleWhenPlayerExit)
        if (StatusEffects* effects = hero->StatusEffects()) effects->ResetScale();
    hero->GetTransform().SetPosition(enter->Position());
    co_await engine::WaitForSeconds{HoldInsideSeconds};

    if ((hero = Hero()) == nullptr) co_return;
    FreeHero();
    co_await engine::WaitForSeconds{FreeSeconds};
    if ((hero = Hero()) == nullptr) co_return;
    HoldHero(*hero);
    // The hero was free during FreeSeconds and may have moved, so the walk starts from where he is
    // now and not from the enter point.
    const engine::Vector3 from = hero->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < exitDuration) {
        elapsed += co_await engine::NextFrame{};
        const float t = std::clamp(exitDuration > 0.0f ? elapsed / exitDuration : 1.0f, 0.0f, 1.0f);
        if (HeroBody* outside = Hero()) outside->GetTransform().SetPosition(Lerp(from, exit->Position(), t));
        SetCoverAlpha(1.0f - t);
    }
    // Cleared before the trigger is armed again, because EnterDoor refuses while it is set.
    isLeaving = false;
    if ((hero = Hero()) != nullptr) FreeHero();
    co_await engine::WaitForSeconds{RearmSeconds};
    // A hero still inside who turns back to the allowed way enters this door again.
    if (DirectionalTrigger* trigger = directionalTrigger.Get()) trigger->SubscribeToMovement();
    co_await engine::NextFrame{};
}

void MazeDoor::OnDeactivate() {
    enterRoutine.Stop();
    exitRoutine.Stop();
    isEntering = false;
    isLeaving = false;
    // False on a door that has already passed its hero on, so switching that door off does not
    // free a hero the other one is holding.
    if (holdingMovement)
        if (Hero()) FreeHero();
    holdingMovement = false;
}
