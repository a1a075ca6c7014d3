/*
 * Keeps one record per seen floor and works out the number reported for a new one.
 */
#include "tower/floors/TowerVisitedFloors.h"
#include "tower/floors/TowerData.h"

int TowerVisitedFloors::EnteredNumber(const TowerData* tower, int floorIndex) {
    const int position = tower ? tower->PositionOf(floorIndex) : -1;
    // With the default floors, save index 16 gives 2, while 69 has no position and stays 69.
    return position >= 0 ? position : floorIndex;
}

std::optional<int> TowerVisitedFloors::Visit(List& seen, int floorIndex, const TowerData* tower) {
    for (const TowerDiscoveredFloorsSaveData& record : seen)
        if (record.roomID == floorIndex) return std::nullopt;
    TowerDiscoveredFloorsSaveData record;
    record.roomID = floorIndex;
    record.roomCompleted = 0;
    seen.push_back(record);
    return EnteredNumber(tower, floorIndex);
}
