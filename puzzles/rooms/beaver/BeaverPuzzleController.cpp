/*
 * Turns lever, water and block calls into delayed animations, a door sequence and a reward.
 * `turbines` holds the state and decides; the routines here wait, ask it whether the start still
 * counts, and only then touch the scene. Lower starts and stops end in AfterStart or AfterStop,
 * which move the door, while an upper start may lead to the reward. Requests must therefore reach
 * `turbines` before the routine that depends on them resumes.
 */
#include "puzzles/rooms/beaver/BeaverPuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/tween/Toggle.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <array>
#include <string>

namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void Clear(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(name);
}

// A missing toggle counts as off: that suits a lever the bank wants off, but keeps a bank that
// wants it on from being right.
bool IsOn(const engine::Ref<Toggle>& toggle) {
    const Toggle* t = toggle.Get();
    return t && t->currentState == Enums::OnOffStates::On;
}

void CarryBy(engine::Object* splash, engine::Transform& hero, engine::Vector3 at) {
    if (!splash) return;
    // Parented first, so `at` is an offset in the hero's own space and the splash moves along with
    // him.
    splash->transform.SetParent(&hero, false);
    splash->transform.SetLocalPosition(at);
}

} // namespace

void BeaverPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    TowerRoomStart::Begin(save ? save->RoomIndex : 0);
    if (HeroBody* hero = HeroBody::Current()) {
        CarryBy(rightSplash.Get(), hero->GetTransform(), {0.24f, 0.1f, 0.0f});
        CarryBy(leftSplash.Get(), hero->GetTransform(), {-0.24f, 0.1f, 0.0f});
    }
    // In a room already saved as solved, an item not yet taken is shown again and its cage told
    // so; the turbine rules still begin at rest.
    if (!save || !save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    if (!taken)
        if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

void BeaverPuzzleController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Player")) ShowSplashes(true);
}

void BeaverPuzzleController::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag("Player")) ShowSplashes(false);
}

void BeaverPuzzleController::ShowSplashes(bool shown) {
    TowerRoomStart::Show(rightSplash, shown);
    TowerRoomStart::Show(leftSplash, shown);
}

// ---- Lower turbines ----

void BeaverPuzzleController::TurnLeftTurbineOn() {
    turbines.AskStart(Side::Left);
    StartRoutine(StartLower(Side::Left));
}

void BeaverPuzzleController::TurnRigthTurbineOn() {
    turbines.AskStart(Side::Right);
    StartRoutine(StartLower(Side::Right));
}

// The request was recorded before this wait, so it can be withdrawn: a right start asked at 0 s
// and taken back at 1 s finds Start() false at 1.5 s and leaves without animating.
engine::Routine BeaverPuzzleController::StartLower(Side side) {
    co_await engine::WaitForSeconds{StartDelay};
    if (!turbines.Start(side)) co_return;
    // The left turbine needs only water, the right one both water and block. A left start with the
    // block in place therefore sets both turning, and a right start without water animates nothing
    // yet.
    const bool bothTurn = turbines.WaterOn() && turbines.BlockMoved();
    if (side == Side::Left) {
        Trigger(LeftTurbine, StartTurbineTrigger);
        Trigger(LeftTurbineStarue, StartTurbineTrigger);
    }
    if (bothTurn) {
        Trigger(RigthTurbine, StartTurbineTrigger);
        Trigger(RigthTurbineStarue, StartTurbineTrigger);
    }
    AfterStart();
}

void BeaverPuzzleController::TurnLeftTurbineOff() {
    turbines.AskStop(Side::Left);
    StartRoutine(StopWater());
}

// Until the delay ends the water still counts as on, so the door and the right turbine stay as
// they are. Then the right one stops along with the left if the block had let it turn.
engine::Routine BeaverPuzzleController::StopWater() {
    co_await engine::WaitForSeconds{WaterStopDelay};
    turbines.Stop(Side::Left);
    Trigger(LeftTurbine, StopTurbineTrigger);
    Trigger(LeftTurbineStarue, StopTurbineTrigger);
    if (turbines.BlockMoved()) {
        Trigger(RigthTurbine, StopTurbineTrigger);
        Trigger(RigthTurbineStarue, StopTurbineTrigger);
    }
    AfterStop();
}

// Takes effect at once, unlike the water's stop. Without water the right turbine was not turning,
// so no stop trigger is sent that could linger.
void BeaverPuzzleController::TurnRigthTurbineOff() {
    turbines.AskStop(Side::Right);
    turbines.Stop(Side::Right);
    if (turbines.WaterOn()) {
        Trigger(RigthTurbine, StopTurbineTrigger);
        Trigger(RigthTurbineStarue, StopTurbineTrigger);
    }
    AfterStop();
}

void BeaverPuzzleController::AfterStart() {
    switch (turbines.AfterStart()) {
    case BeaverTurbines::DoorChange::Open:
        if (Door* door = doorFirstRoom.Get()) door->Open();
        break;
    case BeaverTurbines::DoorChange::OpenWithCamera:
        // Kept in a slot so that OnDeactivate can stop the sequence halfway.
        doorRoutine = StartRoutine(DoorSequence());
        break;
    default:
        break;
    }
}

void BeaverPuzzleController::AfterStop() {
    if (turbines.AfterStop() == BeaverTurbines::DoorChange::Close)
        if (Door* door = doorFirstRoom.Get()) door->Close();
}

// The rules count the door as open from before this routine starts, so a stop during the pause
// shows up as DoorOpen() being false. The hero is held only after the pause, for as long as the
// camera shows the door.
engine::Routine BeaverPuzzleController::DoorSequence() {
    TowerRoomStart::PlaySound(FanfareSound);
    co_await engine::WaitForSeconds{DoorPause};
    hold.Hold();
    Door* door = doorFirstRoom.Get();
    // The water or the block may have gone in the pause: the door then stays shut.
    if (door && turbines.DoorOpen()) door->Open();
    if (engine::Object* camera = cameraHighlight.Get()) {
        // Only x and y come from the door; the depth is fixed at -15. Without a door the camera
        // goes to the origin.
        const engine::Vector3 at = door ? door->GetTransform().Position() : engine::Vector3{};
        camera->transform.SetPosition({at.x, at.y, -15.0f});
        camera->SetActive(true);
    }
    co_await engine::WaitForSeconds{DoorCameraSeconds};
    TowerRoomStart::Show(cameraHighlight, false);
    hold.Release();
    // Ends the first showing in the rules; until this call AfterStart() answers None, and
    // afterwards openings come without the camera.
    turbines.DoorShown();
}

// ---- Upper turbines ----

void BeaverPuzzleController::CheckRightUpTurbine() {
    const bool right = BeaverTurbines::RightBankRight(
        {IsOn(toggleRight1), IsOn(toggleRight2), IsOn(toggleRight3), IsOn(toggleRight4), IsOn(toggleRight5)});
    // Recorded before the routine starts, because StartUpper asks the rules again after its delay.
    // A check that finds the bank wrong in the meantime cancels the pending start.
    turbines.CheckBank(Side::Right, right);
    if (right)
        StartRoutine(StartUpper(Side::Right));
    else
        StopUpper(Side::Right);
}

void BeaverPuzzleController::CheckLeftUpTurbine() {
    const bool right =
        BeaverTurbines::LeftBankRight({IsOn(toggleLeft1), IsOn(toggleLeft2), IsOn(toggleLeft3)});
    turbines.CheckBank(Side::Left, right);
    if (right)
        StartRoutine(StartUpper(Side::Left));
    else
        StopUpper(Side::Left);
}

// Records no request itself, so it has an effect only if the side's latest bank check was right
// and nothing has withdrawn it since.
void BeaverPuzzleController::TurnRightUpTurbineOn() {
    StartRoutine(StartUpper(Side::Right));
}

void BeaverPuzzleController::TurnLeftUpTurbineOn() {
    StartRoutine(StartUpper(Side::Left));
}

void BeaverPuzzleController::TurnRightUpTurbineOff() {
    turbines.CheckBank(Side::Right, false);
    StopUpper(Side::Right);
}

void BeaverPuzzleController::TurnLeftUpTurbineOff() {
    turbines.CheckBank(Side::Left, false);
    StopUpper(Side::Left);
}

void BeaverPuzzleController::StopUpper(Side side) {
    const engine::Ref<engine::Animator>& turbine = side == Side::Left ? LeftTurbineUp : RightTurbineUp;
    const engine::Ref<engine::Animator>& statue =
        side == Side::Left ? LeftTurbineStarueUp : RightTurbineStarueUp;
    Trigger(turbine, StopTurbineTrigger);
    Trigger(statue, StopTurbineTrigger);
}

engine::Routine BeaverPuzzleController::StartUpper(Side side) {
    co_await engine::WaitForSeconds{StartDelay};
    if (!turbines.StartUp(side)) co_return;
    const engine::Ref<engine::Animator>& turbine = side == Side::Left ? LeftTurbineUp : RightTurbineUp;
    const engine::Ref<engine::Animator>& statue =
        side == Side::Left ? LeftTurbineStarueUp : RightTurbineStarueUp;
    // A stop trigger that no transition has used yet could halt the turbine right after its start,
    // so it is cleared first.
    Clear(turbine, StopTurbineTrigger);
    Clear(statue, StopTurbineTrigger);
    Trigger(turbine, StartTurbineTrigger);
    Trigger(statue, StartTurbineTrigger);
    // TakeReward() succeeds once, so starting a bank again later turns its turbine without a
    // second reward.
    if (turbines.TakeReward()) rewardRoutine = StartRoutine(RewardSequence());
}

engine::Routine BeaverPuzzleController::RewardSequence() {
    TowerRoomStart::PlaySound(FanfareSound);
    SavePuzzleController* save = savePuzzleController.Get();
    // Saved before the 2.5 s of pauses, so the solved state does not depend on the reward being
    // reached.
    if (save) save->savePuzzleCompleted();
    co_await engine::WaitForSeconds{RewardPause};
    co_await engine::WaitForSeconds{RewardCameraPause};
    // Looked up again because the object may have gone during the waits.
    save = savePuzzleController.Get();
    TowerRoomStart::ShowReward(save, coin, item, cagePuzzle.Get());
}

// ---- Levers ----

void BeaverPuzzleController::CheckToggleState(Toggle* toggle) {
    if (!toggle) return;
    if (toggle->currentState == Enums::OnOffStates::Off)
        toggle->TurnOff();
    else
        toggle->TurnOn();
}

void BeaverPuzzleController::StopLever(engine::Object* lever) {
    if (!lever) return;
    lever->SetActive(false);
    // The routine runs on this controller, as the lever itself is inactive, and takes a Ref so
    // that a lever destroyed during the pause is skipped.
    StartRoutine(LeverBack(engine::Ref<engine::Object>(lever)));
}

engine::Routine BeaverPuzzleController::LeverBack(engine::Ref<engine::Object> lever) {
    co_await engine::WaitForSeconds{LeverPause};
    if (engine::Object* l = lever.Get()) l->SetActive(true);
}

void BeaverPuzzleController::OnDeactivate() {
    // Stopping the sequence skips its remaining steps, so the camera is hidden and the hero
    // released here by hand.
    doorRoutine.Stop();
    TowerRoomStart::Show(cameraHighlight, false);
    hold.Release();
    // They hang on the hero, who would carry them out of the room.
    for (engine::Ref<engine::Object>* splash : {&rightSplash, &leftSplash})
        if (engine::Object* s = splash->Get()) GetRuntime().Destroy(*s);
}
