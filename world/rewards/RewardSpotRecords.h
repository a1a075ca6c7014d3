#pragma once
#include <string>

struct ChestSaveData;

// The one-time reward records of SaveData::ChestSaveData, found by the spot's id. The list is shared
// with chests, so a spot id must not be a chest id.
class RewardSpotRecords {
public:
    // The first record of the id; a new unpaid one is appended when there is none.
    static ChestSaveData& FindOrAdd(const std::string& id);
    // The first record of the id, or none.
    static ChestSaveData* Find(const std::string& id);
    // Every record of the id: paid, and collected too when asked.
    static void MarkPaid(const std::string& id, bool collected);
    // The first record of the id: paid and its item picked up.
    static void MarkCollected(const std::string& id);
};
