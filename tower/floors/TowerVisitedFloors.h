#pragma once
#include "foundation/save/TowerDiscoveredFloorsSaveData.h"
#include <optional>
#include <vector>

class TowerData;

// The floors the player has seen (SaveData.TowerRoomsData): one record per floor, and the number the
// floor-entered analytics event carries.
class TowerVisitedFloors final {
public:
    using List = std::vector<TowerDiscoveredFloorsSaveData>;

    // The floor's position in the tower, or the save index itself when no floor has it.
    static int EnteredNumber(const TowerData* tower, int floorIndex);
    // Records the floor as seen unless it is already: the number to report when it is new, none when
    // it was seen before (so a repeated notice of one floor change reports nothing).
    static std::optional<int> Visit(List& seen, int floorIndex, const TowerData* tower);
};
