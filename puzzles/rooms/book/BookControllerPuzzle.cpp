/*
 * Finds or creates the room's save record on start and opens the door at once if that record is
 * already done. Otherwise CompleteRead marks it done, shows the door camera and holds the hero for
 * 2.5 seconds.
 */
#include "puzzles/rooms/book/BookControllerPuzzle.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/Waiter.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Door.h"

void BookControllerPuzzle::OnStart() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    recordAt.reset();
    // Stopping at the first match means a later record with the same ID is ignored. A first visit
    // appends a fresh one, so recordAt is set from here on.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].ID == RoomIndex) {
            recordAt = i;
            break;
        }
    if (!recordAt) {
        TowerQuestSaveData fresh;
        fresh.ID = RoomIndex;
        fresh.QuestName = Label;
        records.push_back(fresh);
        recordAt = records.size() - 1;
    }
    currentQuest = records[*recordAt];
    if (currentQuest.IsItDone == 1) AlreadyOpen();
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(RoomIndex);
}

// Looks the record up afresh on each call, because a pointer into the vector would dangle once it
// grows. The ID check catches a list that changed since OnStart; the caller then gets null and
// writes nothing.
TowerQuestSaveData* BookControllerPuzzle::Record() {
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    if (!recordAt || *recordAt >= records.size() || records[*recordAt].ID != RoomIndex) return nullptr;
    return &records[*recordAt];
}

void BookControllerPuzzle::CompleteRead() {
    if (TowerQuestSaveData* record = Record()) {
        record->IsItDone = 1;
        currentQuest = *record;
    }
    TowerRoomStart::Show(interactionBook, false);
    if (Waiter* waiter = waiterCutscene.Get()) waiter->Wait(0.6f);
    TowerRoomStart::Show(Camdoor, true);
    holding = StartRoutine(HoldWhileTheDoorOpens());
    TowerRoomStart::Show(bookColliderObject, true);
}

engine::Routine BookControllerPuzzle::HoldWhileTheDoorOpens() {
    hold.Hold();
    co_await engine::WaitForSeconds{2.5f};
    hold.Release();
}

void BookControllerPuzzle::AlreadyOpen() {
    TowerRoomStart::Show(interactionBook, false);
    TowerRoomStart::Show(doorEnterObjerct, true);
    if (Door* door = doorEnter.Get()) door->OpenImmediately();
    TowerRoomStart::Show(bookColliderObject, true);
}
