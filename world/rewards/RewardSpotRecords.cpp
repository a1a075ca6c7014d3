/*
 * Looks up and updates reward records by a linear search through the current save's list. Changes
 * are made in memory only; nothing here writes the save to disk.
 */
#include "world/rewards/RewardSpotRecords.h"
#include "foundation/save/SaveData.h"

ChestSaveData* RewardSpotRecords::Find(const std::string& id) {
    for (ChestSaveData& record : SaveData::current().ChestSaveData)
        if (record.id == id) return &record;
    return nullptr;
}

ChestSaveData& RewardSpotRecords::FindOrAdd(const std::string& id) {
    if (ChestSaveData* record = Find(id)) return *record;
    std::vector<ChestSaveData>& records = SaveData::current().ChestSaveData;
    // Appending may move the vector's storage, so pointers and references obtained earlier must
    // not be used after this call.
    records.push_back(ChestSaveData{id, 0, 0});
    return records.back();
}

void RewardSpotRecords::MarkPaid(const std::string& id, bool collected) {
    for (ChestSaveData& record : SaveData::current().ChestSaveData) {
        if (record.id != id) continue;
        record.hasBeenOpened = 1;
        // False leaves the flag alone, so an item already collected stays collected. An id without
        // a record changes nothing.
        if (collected) record.itemCollectedOptional = 1;
    }
}

void RewardSpotRecords::MarkCollected(const std::string& id) {
    if (ChestSaveData* record = Find(id)) {
        record->hasBeenOpened = 1;
        record->itemCollectedOptional = 1;
    }
}
