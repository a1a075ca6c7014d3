/*
 * Start either reads the status stored under the room's index or appends a fresh record; both mark
 * calls then work by that index on the list the caller passes.
 */
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include "tower/floors/TowerQuestRecords.h"

OwnRoomRecord::Status OwnRoomRecord::Start(List& records) {
    Status status;
    if (TowerQuestRecords::Exists(records, roomIndex)) {
        status.done = TowerQuestRecords::IsDone(records, roomIndex);
        status.itemTaken = TowerQuestRecords::IsItemTaken(records, roomIndex);
        return status;
    }
    tSaveData = TowerQuestSaveData{};
    tSaveData.ID = roomIndex;
    tSaveData.QuestName = label;
    // The list takes a copy, so later marks change the list and not tSaveData.
    records.push_back(tSaveData);
    status.appended = true;
    return status;
}

int OwnRoomRecord::MarkDone(List& records) const {
    return TowerQuestRecords::MarkDone(records, roomIndex);
}

int OwnRoomRecord::MarkItemTaken(List& records) const {
    return TowerQuestRecords::MarkItemTaken(records, roomIndex);
}
