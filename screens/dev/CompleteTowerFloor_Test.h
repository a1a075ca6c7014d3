#pragma once
#include "engine/core/Component.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <string>

// A developer's floor completer: makes RoomIndex the floor in play and marks its existing records
// solved. A floor with no record is left as it is.
class CompleteTowerFloor_Test final : public engine::Component {
public:
    int RoomIndex = 0;
    std::string questName;
    TowerQuestSaveData tSaveData;

    void CompletePuzzle();
};
