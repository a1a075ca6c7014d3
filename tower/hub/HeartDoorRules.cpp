/*
 * Plain lookups over the door table and the saved door records, with no state kept here:
 * CheckedCutscene makes sure a door has a record, and SaveCutscene later marks it as shown.
 */
#include "tower/hub/HeartDoorRules.h"

std::optional<int> HeartDoorRules::ConditionFor(const std::vector<HeartDoors>& doors, int floorIndex) {
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (doors[i].unlockFloor == floorIndex) return static_cast<int>(i);
    return std::nullopt;
}

bool HeartDoorRules::CanOpen(int heartsCollected, int reqHearts, bool floorAllows) {
    return floorAllows && heartsCollected >= reqHearts;
}

bool HeartDoorRules::CheckedCutscene(std::vector<HeartDoorsSaveData>& records, int doorIndex) {
    bool any = false;
    for (const HeartDoorsSaveData& record : records)
        if (record.index == doorIndex) {
            any = true;
            // One record marked as shown is enough, even when an earlier duplicate says 0.
            if (record.showdCutscene == 1) return true;
        }
    if (!any) {
        HeartDoorsSaveData record;
        record.index = doorIndex;
        records.push_back(record);
    }
    return false;
}

// Marks existing records only, so without an earlier CheckedCutscene for the door nothing is
// stored.
void HeartDoorRules::SaveCutscene(std::vector<HeartDoorsSaveData>& records, int doorIndex) {
    for (HeartDoorsSaveData& record : records)
        if (record.index == doorIndex && record.showdCutscene == 0) record.showdCutscene = 1;
}
