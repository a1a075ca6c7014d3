#include "puzzles/rooms/horse/HorsePuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HubHud.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void RebindAnimator(PlayerController& hero) {
    if (engine::Animator* animator = hero.animator.Get()) animator->Rebind();
}

} // namespace

void HorsePuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    playerController = engine::Ref<PlayerController>(PlayerController::Instance());
    takeHero = StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    SetActive(item, !taken);
    SetActive(coin, taken);
}

engine::Routine HorsePuzzleController::TakeHero() {
    co_await engine::WaitForSeconds{startDelay};
    playerController = engine::Ref<PlayerController>(PlayerController::Instance());
    if (PlayerController* hero = playerController.Get()) velocity = hero->iniSpeed;
}

void HorsePuzzleController::ShowTouchControls(bool shown) const {
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* joystick = hub->GetJoystickCanvas()) joystick->SetActive(shown);
}

void HorsePuzzleController::StartRunning() {
    PlayerController* hero = playerController.Get();
    if (!hero) return;
    hero->DisablePlayerInteraction();
    Movement* mover = hero->Movement();
    run.Start(mover ? mover->currentDirection : engine::Vector2{}, timerToStopRunning);
    if (mover) mover->Velocity(Speed());
    steering = true;
    ShowTouchControls(run.TouchControlsShown());
}

void HorsePuzzleController::OnFrame() {
    PlayerController* hero = playerController.Get();
    if (!hero || !run.Running()) return;
    const HorseRun::Frame frame = run.Tick(GetRuntime().GetTime().deltaTime, hero->MovementDirection());
    if (frame.ended) {
        resetRunning();
        return;
    }
    ShowTouchControls(run.TouchControlsShown());
    if (frame.galloping) {
        steering = false;
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(frame.facing);
    } else if (!steering) {
        // Back in the player's hands, at the run's speed.
        steering = true;
        RebindAnimator(*hero);
        hero->EnablePlayerMovement();
    }
}

void HorsePuzzleController::OnPhysicsStep() {
    PlayerController* hero = playerController.Get();
    if (!hero || !run.Galloping()) return;
    if (Movement* mover = hero->Movement())
        if (engine::Rigidbody2D* body = mover->rigidbody2D.Get())
            body->SetVelocity(run.GallopVelocity(Speed()));
}

void HorsePuzzleController::resetRunning() {
    run.Reset();
    steering = false;
    ShowTouchControls(true); // on every way out of a run, or a touch player could not move
    PlayerController* hero = playerController.Get();
    if (!hero) return;
    hero->EnablePlayerInteraction();
    if (Movement* mover = hero->Movement()) {
        mover->Velocity(velocity);
        hero->normalSpeed = mover->Velocity();
    }
    RebindAnimator(*hero);
}

void HorsePuzzleController::Restart() {
    PlayerController* hero = playerController.Get();
    if (hero && !particlesToSpawn.empty())
        GetRuntime().Instantiate(particlesToSpawn, hero->GetTransform().Position());
    const engine::Vector3 start{initialPos.x, initialPos.y, 0.0f};
    if (hero) hero->GetTransform().SetPosition(start);
    if (!particlesToSpawn.empty()) GetRuntime().Instantiate(particlesToSpawn, start);
    resetRunning();
    if (hero) {
        hero->EnablePlayerMovement();
        hero->EnablePlayerInteraction();
    }
}

void HorsePuzzleController::OnDeactivate() {
    if (!playerController || !run.Running()) return;
    resetRunning();
    if (PlayerController* hero = playerController.Get()) hero->EnablePlayerMovement();
}
