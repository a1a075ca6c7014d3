/*
 * Runs the maze from the first piece found to the reward. Two counts are kept apart: MouseMazeKeys
 * in the save decides when the finish starts and which pieces are shown, while the pieces really
 * in the bag decide what is paid. AddDiamond raises the first count and starts Finish, which
 * records the solve, waits, then asks MouseMaze::Decide about the second. Pieces still in the bag
 * are taken out when the controller is destroyed.
 */
#include "puzzles/rooms/mouse/MouseMazeController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "puzzles/rooms/mouse/MouseMaze.h"
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <string>

namespace {

constexpr const char* FullBagLine = "Backpack is full, you can not take chest item";

} // namespace

void MouseMazeController::OnActivate() {
    // The count lives in the save, so it is zeroed here to make each activation start with no
    // pieces found.
    SaveData::current().MouseMazeKeys = 0;
}

void MouseMazeController::OnStart() {
    TowerRoomStart::Begin(RoomIndex);
    OwnRoomRecord record{RoomIndex, Label, {}};
    const OwnRoomRecord::Status status = record.Start(SaveData::current().Dungeonquest);
    if (status.appended) tSaveData = record.tSaveData;
    MouseStatueDestroyed = status.done;
    // A solve whose cheese the bag refused is still owed the cheese, not the coin.
    rewardPaidBefore = status.done && status.itemTaken;
    // Decides what Finish can pay later: with the cheese already paid the coin is laid out for the
    // cage to cover, otherwise the cage stays hidden.
    if (rewardPaidBefore)
        TowerRoomStart::Show(coin, true);
    else
        TowerRoomStart::Show(cagePuzzle, false);
}

void MouseMazeController::CheckDimons() {
    const auto shown = MouseMaze::PiecesShown(SaveData::current().MouseMazeKeys);
    if (!shown) return;
    TowerRoomStart::Show(KeyOne, (*shown)[0]);
    TowerRoomStart::Show(KeyTwo, (*shown)[1]);
    TowerRoomStart::Show(KeyThree, (*shown)[2]);
}

void MouseMazeController::AddDiamond() {
    // A reference, so the increment lands in the save itself. Going from 2 to 3 starts the finish;
    // higher counts ask again, and FinishPuzzle turns away the calls it does not need.
    int& found = SaveData::current().MouseMazeKeys;
    ++found;
    if (MouseMaze::FinishesAt(found)) FinishPuzzle();
}

void MouseMazeController::FinishPuzzle() {
    // The flag is set only at the end of a paid finish, so the running check covers the delay
    // before it. A finish that ended without paying passes both and may start again.
    if (paid || finishing.IsRunning()) return;
    finishing = StartRoutine(Finish());
}

ItemsInventory* MouseMazeController::Bag() const {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

int MouseMazeController::PiecesHeld() const {
    ItemsInventory* bag = Bag();
    if (!bag || !CheesePart) return 0;
    const ItemsInventory::Entry entry = bag->GetItemByItemData(CheesePart.get());
    return entry ? entry->quantity : 0;
}

// The pieces go only once the cheese has a place: were it refused, they are given back, so that
// nothing is lost and the finish can be tried again.
bool MouseMazeController::GiveCheese(ItemsInventory& bag) {
    if (!CheeseComplete) {
        engine::Log::Error("The mouse maze has no whole cheese to give");
        return false;
    }
    bag.ConsumeItem(CheesePart, MouseMaze::PiecesToFinish, false);
    if (bag.AddItem(CheeseComplete, 1, false, true)) return true;
    bag.AddItem(CheesePart, MouseMaze::PiecesToFinish, false, false);
    return false;
}

engine::Routine MouseMazeController::Finish() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    OwnRoomRecord record{RoomIndex, Label, {}};
    // The solve is recorded before the delay, the cheese only after it is in the bag. Leaving in
    // between gives a room that is done but not taken, which OnStart still treats as owed the
    // cheese.
    TowerRoomStart::ReportSolved(RoomIndex, record.MarkDone(records));
    co_await engine::WaitForSeconds{FinishDelay};
    ItemsInventory* bag = Bag();
    const int held = PiecesHeld();
    // Holding exactly three counts as room, because consuming them empties their entry. With four
    // held one piece would remain, so CanAddItem has to agree.
    const bool fits =
        bag && CheeseComplete && (bag->CanAddItem(*CheeseComplete, 1) || held == MouseMaze::PiecesToFinish);
    switch (MouseMaze::Decide(held, rewardPaidBefore, fits)) {
    case MouseMaze::Payout::Nothing:
        co_return;
    case MouseMaze::Payout::LowerCage:
        // The bag cannot be null here or in the GiveCheese case: without one PiecesHeld gives 0
        // and Decide answers Nothing.
        bag->ConsumeItem(CheesePart, MouseMaze::PiecesToFinish, false);
        if (engine::Object* cageObject = cagePuzzle.Get()) {
            cageObject->SetActive(true);
            if (CageItemPuzzles* cage = cageObject->GetComponent<CageItemPuzzles>()) cage->UnlockItem();
        }
        break;
    case MouseMaze::Payout::GiveCheese:
        if (!GiveCheese(*bag)) {
            engine::Log::Info(FullBagLine);
            co_return;
        }
        // From the next visit on, this mark makes OnStart choose the coin.
        record.MarkItemTaken(records);
        break;
    case MouseMaze::Payout::BagRefuses:
        engine::Log::Info(FullBagLine);
        if (HeroHint* hero = HeroHint::Current())
            hero->ShakeFullBagDialog(CheeseComplete ? CheeseComplete->sprite : nullptr);
        co_return;
    }
    paid = true;
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": cheese paid");
}

// Read once and taken in one go: a loop until the bag holds none could spin for ever should an
// entry refuse to leave.
void MouseMazeController::OnDestroy() {
    ItemsInventory* bag = Bag();
    const int held = PiecesHeld();
    if (!bag || held <= 0) return;
    for (int i = 0; i < held; ++i)
        engine::Log::Info("delete 1 chese part");
    bag->ConsumeItem(CheesePart, held, false);
}
