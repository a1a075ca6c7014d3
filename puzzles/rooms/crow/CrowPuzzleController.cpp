/*
 * Restores the room from its saved record at start, then reacts to two inputs: colour triggers
 * call ChangeColor, which repaints the floor after a short delay, and torches call CheckTorches,
 * which solves the room once they all burn. Solving marks the record first, freezes the floor in
 * its finished look and then unlocks the cage. ReleaseItem shows the reward while the hero is
 * held.
 */
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Chalice.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <string>

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

} // namespace

void CrowPuzzleController::OnCreate() {
    RegisterHandler(ReleaseItemMessage, [this] { ReleaseItem(); });
}

void CrowPuzzleController::OnStart() {
    TowerRoomStart::Begin(RoomIndex);
    OwnRoomRecord record{RoomIndex, Label, {}};
    const OwnRoomRecord::Status status = record.Start(SaveData::current().Dungeonquest);
    if (status.appended) tSaveData = record.tSaveData;
    CrowStatueDestroyed = status.done;
    ItemPicket = status.itemTaken;
    if (!CrowStatueDestroyed) return;
    engine::Log::Info("Puzzle Completed");
    // With the reward already taken the floor and torches stay in play, so the room can be solved
    // again; ReleasingItem then leaves KeyItem hidden and the coin showing.
    if (ItemPicket) {
        Show(KeyItem, false);
        Show(coin, true);
        return;
    }
    ShowFinished();
    for (const engine::Ref<CrowTorchController>& torchRef : roomTorches)
        if (CrowTorchController* torch = torchRef.Get()) {
            // Restored torches are lit directly, not through turnLigthOn, which would call
            // CheckTorches and could run the solving sequence again.
            if (Chalice* chalice = torch->torch.Get()) chalice->TurnOnImmediately();
            torch->turnOffInteractions();
        }
    Show(KeyItem, true);
    Show(coin, false);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
    floor.Finish();
}

void CrowPuzzleController::ShowFinished() const {
    Show(InitialColiders, false);
    Show(collorChangeController, false);
    Show(cornerGreen, false);
    Show(cornerRed, false);
    Show(RedColiders, false);
    Show(GreenColiders, false);
    Show(completeTiles, true);
}

void CrowPuzzleController::ChangeColor(CrowFloor::Colour colour) {
    Show(InitialColiders, false);
    // Changes run side by side: two triggers crossed at once both land, in order.
    StartRoutine(ChangingColor(colour));
}

engine::Routine CrowPuzzleController::ChangingColor(CrowFloor::Colour colour) {
    co_await engine::WaitForSeconds{ChangeDelay};
    // The last torch may be lit during the 0.15 s delay; a change landing after that would raise
    // barriers over the finished floor.
    if (floor.state == CrowFloor::State::Finished) co_return;
    Show(cornerNormal, false);
    const CrowFloor::Look look = CrowFloor::After(colour);
    TowerRoomStart::PlaySound(look.sound);
    Show(RedTiles, look.redTiles);
    Show(RedClosedEyes, look.redClosedEyes);
    Show(RedOpenEyes, look.redOpenEyes);
    Show(GreenTiles, look.greenTiles);
    Show(GreenClosedEyes, look.greenClosedEyes);
    Show(GreenOpenEyes, look.greenOpenEyes);
    Show(RedColiders, look.redColiders);
    Show(GreenColiders, look.greenColiders);
    Show(cornerRed, look.cornerRed);
    Show(cornerGreen, look.cornerGreen);
    floor.Change(colour);
}

void CrowPuzzleController::CheckTorches() {
    // A missing torch blocks the solution just like an unlit one, while an empty list counts as
    // solved.
    for (const engine::Ref<CrowTorchController>& torchRef : roomTorches) {
        const CrowTorchController* torch = torchRef.Get();
        if (!torch || !torch->isItActive) return;
    }
    // Later calls may find all torches still burning, so this flag keeps the record, sequence and
    // unlock to a single run.
    if (statueStarted) return;
    statueStarted = true;
    statue = StartRoutine(BreackStatue());
}

engine::Routine CrowPuzzleController::BreackStatue() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    // Marked before the wait, so leaving during the half second does not lose the solution.
    TowerRoomStart::ReportSolved(RoomIndex, record.MarkDone(SaveData::current().Dungeonquest));
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": every torch burns");
    ShowFinished();
    Show(GreenTiles, false);
    // Set before the wait so that colour changes still pending are dropped when they wake.
    floor.Finish();
    co_await engine::WaitForSeconds{0.5f};
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}

void CrowPuzzleController::ReleaseItem() {
    itemView = StartRoutine(ReleasingItem());
}

engine::Routine CrowPuzzleController::ReleasingItem() {
    hold.Hold();
    Show(cameraItem, true);
    co_await engine::WaitForSeconds{0.5f};
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    // A reward taken before is paid with the coin: showing the item again would give it twice.
    if (!ItemPicket) Show(KeyItem, true);
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward shown (" +
                      (TowerRoomStart::IsShown(coin) ? "coin" : "item") + ")");
    co_await engine::WaitForSeconds{1.0f};
    hold.Release();
    Show(cameraItem, false);
}

void CrowPuzzleController::saveItemColected() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    if (record.MarkItemTaken(SaveData::current().Dungeonquest) > 0)
        engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward taken");
}

void CrowPuzzleController::OnDeactivate() {
    // A reward view cut short never reaches its own Release, so the hold is dropped here.
    hold.Release();
}
