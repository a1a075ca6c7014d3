/*
 * Turns HorseRun's answers into changes on the hero. StartRunning takes his interaction and raises
 * his speed, OnFrame ticks the run and passes him between galloping and steering, and
 * OnPhysicsStep writes the gallop's velocity to his body. The timeout, Restart and a deactivation
 * during a run all end in resetRunning, which gives his speed and interaction back. The hero has
 * to be taken first: without him StartRunning does nothing.
 */
#include "puzzles/rooms/horse/HorsePuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "player/movement/Movement.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void RebindAnimator(HeroBody& hero) {
    if (engine::Animator* animator = hero.GetAnimator()) animator->Rebind();
}

} // namespace

void HorsePuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    TakeHeroNow();
    // The hero is taken at once so that a run can begin early, and again after startDelay, when
    // his own speed is read as well. Until then velocity keeps its default of 4.
    takeHero = StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    // A solved room shows the item or, once that has been taken, the coin, not both.
    SetActive(item, !taken);
    SetActive(coin, taken);
}

void HorsePuzzleController::TakeHeroNow() {
    HeroBody* hero = HeroBody::Current();
    playerController = hero ? &hero->GetObject() : nullptr;
}

engine::Routine HorsePuzzleController::TakeHero() {
    co_await engine::WaitForSeconds{startDelay};
    TakeHeroNow();
    if (HeroControl* hero = playerController ? HeroControl::On(*playerController) : nullptr)
        velocity = hero->GetIniSpeed();
}

void HorsePuzzleController::ShowTouchControls(bool shown) const {
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* joystick = hub->GetJoystickCanvas()) joystick->SetActive(shown);
}

void HorsePuzzleController::StartRunning() {
    HeroBody* hero = playerController ? HeroBody::On(*playerController) : nullptr;
    HeroControl* control = playerController ? HeroControl::On(*playerController) : nullptr;
    if (!hero) return;
    control->DisablePlayerInteraction();
    Movement* mover = hero->Movement();
    // Without a mover a zero vector goes in, which HorseRun does not accept as a direction to
    // keep.
    run.Start(mover ? mover->currentDirection : engine::Vector2{}, timerToStopRunning);
    // With the default values this is 4 * 1.5 = 6.
    if (mover) mover->Velocity(Speed());
    // Set from the outset, so a run steered from its first frame is not mistaken for the return
    // from a gallop in OnFrame.
    steering = true;
    ShowTouchControls(run.TouchControlsShown());
}

void HorsePuzzleController::OnFrame() {
    HeroBody* hero = playerController ? HeroBody::On(*playerController) : nullptr;
    HeroControl* control = playerController ? HeroControl::On(*playerController) : nullptr;
    if (!hero || !run.Running()) return;
    const HorseRun::Frame frame = run.Tick(GetRuntime().GetTime().deltaTime, control->MovementDirection());
    if (frame.ended) {
        // Tick has already reset the run itself; this call gives the hero's side back.
        resetRunning();
        return;
    }
    ShowTouchControls(run.TouchControlsShown());
    if (frame.galloping) {
        // Clearing the flag arms the branch below, which then runs once, on the first frame with
        // input, and not on every steered frame.
        steering = false;
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(frame.facing);
    } else if (!steering) {
        // Back in the player's hands, at the run's speed.
        steering = true;
        RebindAnimator(*hero);
        control->EnablePlayerMovement();
    }
}

void HorsePuzzleController::OnPhysicsStep() {
    HeroBody* hero = playerController ? HeroBody::On(*playerController) : nullptr;
    if (!hero || !run.Galloping()) return;
    if (Movement* mover = hero->Movement())
        if (engine::Rigidbody2D* body = mover->rigidbody2D.Get())
            body->SetVelocity(run.GallopVelocity(Speed()));
}

void HorsePuzzleController::resetRunning() {
    // The run and the touch controls are restored before the hero is looked up, so they come back
    // even when he is gone.
    run.Reset();
    steering = false;
    ShowTouchControls(true); // on every way out of a run, or a touch player could not move
    HeroBody* hero = playerController ? HeroBody::On(*playerController) : nullptr;
    if (!hero) return;
    HeroControl* control = HeroControl::On(hero->GetObject());
    control->EnablePlayerInteraction();
    if (Movement* mover = hero->Movement()) {
        mover->Velocity(velocity);
        control->SetNormalSpeed(mover->Velocity());
    }
    RebindAnimator(*hero);
}

void HorsePuzzleController::Restart() {
    HeroBody* hero = playerController ? HeroBody::On(*playerController) : nullptr;
    HeroControl* control = playerController ? HeroControl::On(*playerController) : nullptr;
    // The first particles have to appear before the move, because they are placed where he still
    // stands; the second ones mark the start point.
    if (hero && !particlesToSpawn.empty())
        GetRuntime().Instantiate(particlesToSpawn, hero->GetTransform().Position());
    const engine::Vector3 start{initialPos.x, initialPos.y, 0.0f};
    if (hero) hero->GetTransform().SetPosition(start);
    if (!particlesToSpawn.empty()) GetRuntime().Instantiate(particlesToSpawn, start);
    resetRunning();
    if (hero) {
        control->EnablePlayerMovement();
        control->EnablePlayerInteraction();
    }
}

void HorsePuzzleController::OnDeactivate() {
    // With no run under way nothing was taken from him, so his speed and animator are left alone.
    if (!playerController || !run.Running()) return;
    resetRunning();
    // resetRunning gives back interaction but not movement, which a gallop may have left to the
    // run.
    if (HeroControl* hero = playerController ? HeroControl::On(*playerController) : nullptr)
        hero->EnablePlayerMovement();
}
