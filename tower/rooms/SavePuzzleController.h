#pragma once
#include "engine/core/Component.h"
#include "foundation/save/TowerQuestSaveData.h"
#include <string>

// A puzzle room's floor record: created on the room's first start, then only gaining flags (solved,
// statue shown, reward taken). Starting the room makes its index the current floor.
class SavePuzzleController final : public engine::Component {
public:
    int RoomIndex = 0; // a floor's room uses the floor's save index
    std::string questName;
    // For a record that is not a floor's: the current floor is then left alone on start and in
    // CheckPuzzleStatus (CheckItemStatus still sets it).
    bool skipAssignIndexOnStart = false;
    // The room's first record as this component last read or wrote it. The save list holds the
    // records themselves, which every operation reads and writes; this is only a copy.
    TowerQuestSaveData tSaveData;

    // Whether any record of the room is solved; the first call of a room without one appends
    // {RoomIndex, questName, 0, 0, 0} and answers false.
    bool CheckPuzzleStatus();
    // Whether any record of the room has its reward taken; creates nothing.
    bool CheckItemStatus();
    void saveItemColected();
    // Each record newly solved sends the solved-puzzle analytics event once.
    void savePuzzleCompleted();
    void saveStatueCompleted();

protected:
    void OnStart() override;

private:
    void PublishRoomIndex() const;
    void ReportSolved() const;
    void Refresh();
};
