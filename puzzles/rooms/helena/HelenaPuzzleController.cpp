/*
 * Carries the hero through spring jumps and returns him to a checkpoint after a fall. Jump takes
 * his control and movement away and begins a flight; each physics step then places and scales him
 * along the curves until the flight reports landing, when the Landing routine gives everything
 * back. The hero's object is taken only after a short delay, and until then jumps do nothing.
 * Switching the room off in mid-jump restores him by a separate path.
 */
#include "puzzles/rooms/helena/HelenaPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/SavePuzzleController.h"

void HelenaPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    takeHero = StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    // In an unsolved room the item and coin stay as the scene set them. Once solved, just one of
    // the two shows: the item until it is taken, the coin afterwards.
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    TowerRoomStart::Show(coin, taken);
}

engine::Routine HelenaPuzzleController::TakeHero() {
    co_await engine::WaitForSeconds{startDelay};
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
}

void HelenaPuzzleController::SetShadow(bool shown) const {
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr)
        if (engine::Object* shadow = hero->GroundShadow()) shadow->SetActive(shown);
}

void HelenaPuzzleController::Jump(Enums::Direction direction, bool longJump) {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    // A second pad cannot restart or bend a jump already under way.
    if (!hero || flight.Flying()) return;
    const engine::Vector3 at = hero->GetTransform().Position();
    // Nothing of the hero's has been changed yet, so a jump that cannot begin leaves him in full
    // control.
    if (!flight.Begin({at.x, at.y}, direction, longJump)) return;
    TowerRoomStart::PlaySound(SpringSound);
    SetShadow(false);
    Movement* mover = hero->Movement();
    if (mover) mover->Stop();
    control->stopRoll();
    control->SetEnabled(false);
    if (mover) {
        mover->SetEnabled(false);
        if (mover->CurrentFacing() == Enums::Direction::Up) mover->currentDirection = {0.0f, 0.2f};
    }
    if (engine::Animator* animator = hero->GetAnimator()) {
        animator->SetBool(Movement::Walking, false);
        const std::string_view trigger = longJump ? "LongJump" : "ShortJump";
        // The trigger is set only if the animator has a parameter of that name.
        if (Movement::AnimatorContainsParameter(engine::Animator::StringToHash(trigger), animator))
            animator->SetTrigger(trigger);
    }
}

void HelenaPuzzleController::OnPhysicsStep() {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    // Landing runs across several steps, and this check keeps a step from moving the hero or
    // starting it a second time.
    if (!hero || !flight.Flying() || moveAgainRoutine.IsRunning()) return;
    const float step = GetRuntime().GetTime().fixedDeltaTime;
    const JumpFlight::Step now = flight.Advance(
        step, [this](float t) { return positionCurve.Evaluate(t); },
        [this](float t) { return scaleCurve.Evaluate(t); });
    if (now.landed) {
        moveAgainRoutine = StartRoutine(Landing());
        return;
    }
    // The body is moved through physics when there is one; otherwise the transform is set
    // directly, at depth 0.
    if (engine::Rigidbody2D* body = TowerRoomStart::HeroRigidbody(*hero))
        body->MovePosition(now.position);
    else
        hero->GetTransform().SetPosition({now.position.x, now.position.y, 0.0f});
    hero->GetTransform().SetLocalScale({now.scale, now.scale, now.scale});
}

// Control is enabled before the hold is taken, so the hero stands still for 0.2 seconds and is
// free once the hold is released.
engine::Routine HelenaPuzzleController::Landing() {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    if (hero) control->SetEnabled(true);
    hold.Hold(control);
    if (hero)
        if (Movement* mover = hero->Movement()) mover->SetEnabled(true);
    if (hero) control->MovementDirection({}); // his input was off in the air
    flight.Land();
    // On the ground he is his own size again: the hero outlives this room.
    if (hero) hero->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetShadow(true);
    co_await engine::WaitForSeconds{LandingHold};
    hold.Release();
}

void HelenaPuzzleController::ResetPlayerPos() {
    // A gap passed over in mid-jump is not a fall.
    if (flight.Flying()) return;
    const std::optional<engine::Vector3> point =
        CheckpointOf(playerPosToReset.data(), playerPosToReset.size(), indexPhase);
    if (!point) {
        engine::Log::Error("HelenaPuzzleController " + GetObject().name + " has no checkpoint for section " +
                               std::to_string(indexPhase) + ": Zad stays where he is",
                           &GetObject());
        return;
    }
    TowerRoomStart::PlaySound(TeleportSound);
    // Before TakeHero has run there is no stored player, so the current hero is used instead.
    HeroBody* hero = player ? HeroBody::On(*player) : HeroBody::Current();
    if (hero) hero->GetTransform().SetPosition(*point);
    if (!smokeEffect.empty()) GetRuntime().Instantiate(smokeEffect, *point);
    if (hero) HeroControl::On(hero->GetObject())->stopRoll();
}

void HelenaPuzzleController::ChangeCamera() {
    TowerRoomStart::Show(cameraFinalRoom, false);
}

void HelenaPuzzleController::PlayAudioPuzzleCompleted() {
    TowerRoomStart::PlaySound(FanfareSound);
}

// Does Landing's repairs at once, with no hold or wait, for a hero whose flight was cut short.
void HelenaPuzzleController::RestoreHero() {
    HeroBody* hero = player ? HeroBody::On(*player) : nullptr;
    HeroControl* control = player ? HeroControl::On(*player) : nullptr;
    if (!hero) return;
    control->SetEnabled(true);
    if (Movement* mover = hero->Movement()) mover->SetEnabled(true);
    hero->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetShadow(true);
}

void HelenaPuzzleController::OnDeactivate() {
    // Asked before Land is called, as the answer decides whether RestoreHero is needed. If only
    // the landing wait was cut short, Landing has already given control back and releasing the
    // hold is enough.
    const bool midJump = flight.Flying();
    flight.Land();
    moveAgainRoutine.Stop();
    hold.Release();
    if (midJump) RestoreHero();
}
