/*
 * Runs the cat statue room from its save record. An unsolved room plays the Tutorial look, which
 * shuts both eyes; OnFrame then waits until both are open together and starts Finishing, which
 * records the solve, shows the statue and releases the reward. Both routines are kept in the same
 * slot, and both hold the hero through the same hold.
 */
#include "puzzles/rooms/catlaser/LaserRoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <string>

void LaserRoomController::OnStart() {
    TowerRoomStart::Begin(RoomIndex);
    OwnRoomRecord record{RoomIndex, Label, {}};
    const OwnRoomRecord::Status status = record.Start(SaveData::current().Dungeonquest);
    if (status.appended) tSaveData = record.tSaveData;
    CatStatueDestroyed = status.done;
    ItemPicket = status.itemTaken;
    // A solved room returns from here, so the tutorial never runs in it; the key is shown only if
    // it has not been taken yet.
    if (CatStatueDestroyed) {
        engine::Log::Info("Puzzle Completed");
        if (ItemPicket) {
            TowerRoomStart::Show(KeyItem, false);
        } else {
            TowerRoomStart::Show(KeyItem, true);
            if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
        }
        return;
    }
    sequence = StartRoutine(Tutorial());
    TowerRoomStart::Show(KeyItem, false);
}

// The hero is free for the first second, then held for two: one looking at the statue with its
// eyes as they were, one after they shut.
engine::Routine LaserRoomController::Tutorial() {
    co_await engine::WaitForSeconds{1.0f};
    hold.Hold();
    TowerRoomStart::Show(cameraTutorial, true);
    co_await engine::WaitForSeconds{1.0f};
    if (CatEyesController* eye = LeftEye.Get()) eye->TurnEyeOff();
    if (CatEyesController* eye = RigthEye.Get()) eye->TurnEyeOff();
    co_await engine::WaitForSeconds{1.0f};
    TowerRoomStart::Show(cameraTutorial, false);
    hold.Release();
}

void LaserRoomController::OnFrame() {
    // This latch is set before the routine starts, so eyes that stay open, or open again later, do
    // not start a second finish.
    if (explotedStatue) return;
    const CatEyesController* left = LeftEye.Get();
    const CatEyesController* right = RigthEye.Get();
    if (!left || !right || !left->eyeOn || !right->eyeOn) return;
    explotedStatue = true;
    sequence = StartRoutine(Finishing());
}

engine::Routine LaserRoomController::Finishing() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    // The solve is recorded before the first wait, so it stands even if the routine is cut short
    // during the camera look.
    TowerRoomStart::ReportSolved(RoomIndex, record.MarkDone(SaveData::current().Dungeonquest));
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": both eyes open");
    co_await engine::WaitForSeconds{1.0f};
    hold.Hold();
    TowerRoomStart::Show(cameraTutorial, true);
    co_await engine::WaitForSeconds{2.0f};
    TowerRoomStart::Show(cameraTutorial, false);
    ReleaseReward();
    hold.Release();
}

void LaserRoomController::ReleaseReward() {
    hold.Hold();
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    if (!ItemPicket) TowerRoomStart::Show(KeyItem, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    // Read only after the key and the cage have been handled: the coin appears exactly when the
    // key object is still not showing, as when ItemPicket kept it hidden.
    const bool coin = !TowerRoomStart::IsShown(KeyItem);
    TowerRoomStart::Show(Coin, coin);
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward shown (" + (coin ? "coin" : "item") +
                      ")");
    hold.Release();
}

void LaserRoomController::saveItemColected() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    if (record.MarkItemTaken(SaveData::current().Dungeonquest) > 0)
        engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward taken");
}

void LaserRoomController::OpenWindowSigns() {
    if (HubWindows* hub = HubWindows::Current()) hub->OpenWindowCatnissPuzzle();
}

// Deactivation can fall between a Hold and its Release, which would leave the hero held; releasing
// here covers that.
void LaserRoomController::OnDeactivate() {
    hold.Release();
}
