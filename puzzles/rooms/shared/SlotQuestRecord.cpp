/*
 * Finds a room's record by id among the chest records, where a nonzero hasBeenOpened means done.
 */
#include "puzzles/rooms/shared/SlotQuestRecord.h"

bool SlotQuestRecord::IsDone(const List& records, const std::string& id) {
    for (const ChestSaveData& record : records)
        if (record.id == id && record.hasBeenOpened != 0) return true;
    return false;
}

bool SlotQuestRecord::MarkDone(List& records, const std::string& id) {
    for (ChestSaveData& record : records)
        if (record.id == id) {
            // The first record with this id decides: already opened, nothing is written; otherwise
            // it is updated in place rather than added twice.
            if (record.hasBeenOpened != 0) return false;
            record.hasBeenOpened = 1;
            return true;
        }
    ChestSaveData record;
    record.id = id;
    record.hasBeenOpened = 1;
    records.push_back(record);
    return true;
}
