/*
 * Turns switch and lever calls into bulb animations, a door that follows the first chamber and a
 * single payout for the second. Lighting or darkening a bulb records it in `bulbs`, fires its
 * animator trigger and then applies the door rule, which must come after the recording because it
 * reads those flags. CheckPuzzleCompleted is a separate step. A highlight borrows the camera and
 * holds the hero, and OnDeactivate gives both back if it is cut short.
 */
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/tween/Toggle.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

void Trigger(engine::Animator* bulb, const char* name) {
    if (bulb) bulb->SetTrigger(name);
}

// Flips the lever's state without its usual callbacks.
void Invert(Toggle* toggle) {
    if (!toggle) return;
    if (toggle->currentState == Enums::OnOffStates::Off)
        toggle->StartingTurnOn();
    else
        toggle->StartingTurnOff();
}

} // namespace

void RabbitPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    // Without a save controller the item counts as not taken and shows.
    Show(item, !(save && save->CheckItemStatus()));
}

RabbitBulbs::Bulb RabbitPuzzleController::Which(const engine::Animator* bulb) const {
    using Bulb = RabbitBulbs::Bulb;
    // A null bulb has to leave here, or it would match the first of the references that is unset.
    if (!bulb) return Bulb::None;
    if (bulb == leftBulb.Get()) return Bulb::FirstLeft;
    if (bulb == rightBulb.Get()) return Bulb::FirstRight;
    if (bulb == leftBulbSecondRoom.Get()) return Bulb::SecondLeft;
    if (bulb == rightBulbSecondRoom.Get()) return Bulb::SecondRight;
    return Bulb::None;
}

void RabbitPuzzleController::ActivateBulb(engine::Animator* bulb) {
    Light(bulb, true);
    CheckPuzzleCompleted();
}

// Does not test for completion; the caller does that when it wants it.
void RabbitPuzzleController::ActivateBulb(engine::Animator* bulb, bool withHighlight) {
    Light(bulb, withHighlight);
}

void RabbitPuzzleController::Light(engine::Animator* bulb, bool withHighlight) {
    // An animator that is none of the four changes no flag, but still gets its trigger below.
    bulbs.Set(Which(bulb), true);
    Trigger(bulb, StartTurbineTrigger);
    if (withHighlight) {
        const Door* target = door.Get();
        routineHighlight =
            StartRoutine(HighlightBulb(target ? target->GetTransform().Position() : engine::Vector3{}));
    }
    OpenDoor();
}

void RabbitPuzzleController::DeactivateBulb(engine::Animator* bulb) {
    bulbs.Set(Which(bulb), false);
    Trigger(bulb, StopTurbineTrigger);
    OpenDoor();
}

void RabbitPuzzleController::OpenDoor() {
    Door* target = door.Get();
    switch (bulbs.DoorRule()) {
    case RabbitBulbs::DoorChange::Open:
        if (target) target->Open();
        break;
    case RabbitBulbs::DoorChange::Close:
        if (target) target->Close();
        break;
    case RabbitBulbs::DoorChange::None:
        break;
    }
}

void RabbitPuzzleController::CheckPuzzleCompleted() {
    if (!bulbs.TakeSolve()) return;
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    // Either the coin or the item shows, never both: the coin when the item was taken before, the
    // item otherwise.
    const bool taken = save && save->CheckItemStatus();
    Show(coin, taken);
    Show(item, !taken);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

engine::Routine RabbitPuzzleController::HighlightBulb(engine::Vector3 at) {
    if (engine::VirtualCamera* camera = virtualCam.Get()) {
        camera->GetTransform().SetPosition(at);
        // The camera sits at the door's own position, so a near plane above zero would cut off
        // what lies at that depth.
        camera->nearClipPlane = 0.0f;
        camera->SetEnabled(true);
    }
    hold.Hold();
    co_await engine::WaitForSeconds{HighlightSeconds};
    // Looked up again, since the camera may have gone during the wait.
    if (engine::VirtualCamera* camera = virtualCam.Get()) camera->SetEnabled(false);
    hold.Release();
}

void RabbitPuzzleController::ActivateRightFirstBulbFixedTime(Toggle* toggle) {
    bulbRoutine.Stop();
    bulbRoutine = StartRoutine(BulbRoutine(rightBulb, engine::Ref<Toggle>(toggle)));
}

void RabbitPuzzleController::ActivateLeftFirstBulbFixedTime(Toggle* toggle) {
    bulbRoutine.Stop();
    bulbRoutine = StartRoutine(BulbRoutine(leftBulb, engine::Ref<Toggle>(toggle)));
}

// Only the animator and the lever change here. The flags in `bulbs` are untouched, so a bulb lit
// this way does not count towards the door. References are taken because both objects are used
// again after the wait.
engine::Routine RabbitPuzzleController::BulbRoutine(engine::Ref<engine::Animator> bulb,
                                                    engine::Ref<Toggle> toggle) {
    Invert(toggle.Get());
    Trigger(bulb.Get(), StartTurbineTrigger);
    co_await engine::WaitForSeconds{LeverBulbSeconds};
    Trigger(bulb.Get(), StopTurbineTrigger);
    Invert(toggle.Get());
}

void RabbitPuzzleController::OnDeactivate() {
    // A stopped routine never reaches the lines after its wait, so the camera and the hold are
    // undone here.
    routineHighlight.Stop();
    if (engine::VirtualCamera* camera = virtualCam.Get()) camera->SetEnabled(false);
    hold.Release();
}
