#pragma once
#include "engine/core/Resources.h"
#include <vector>

// The tower data asset, as far as the foundation reads it: the floors and their save indexes, which
// the title's slot summary matches against the floors' save records.
class TowerData final : public engine::DataAsset {
public:
    enum class Stages { Village, Forest, Beach, Desert, Mountains };

    struct RoomData {
        int SaveIndex = 0; // matched against TowerQuestSaveData.ID
    };

    static constexpr int FirstFloorIndex = 14;
    static constexpr int LastFloorIndex = 45;

    // Starts with the tower's floors, one per save index from the first floor to the last.
    TowerData();

    std::vector<RoomData> Rooms;
};
