#pragma once
#include "foundation/save/TowerQuestSaveData.h"
#include <string>
#include <vector>

// A room that keeps its floor record itself, under a label of its own, instead of through a save
// component: it reads what the records of its index say, appends its own on the first visit, and
// marks them as the save component would.
class OwnRoomRecord final {
public:
    using List = std::vector<TowerQuestSaveData>;

    int roomIndex = 0;
    std::string label;
    TowerQuestSaveData tSaveData; // the record this room appended, when it did

    struct Status {
        bool done = false;
        bool itemTaken = false;
        bool appended = false;
    };
    Status Start(List& records);
    // How many records became done; each is one solved-puzzle report.
    int MarkDone(List& records) const;
    int MarkItemTaken(List& records) const;
};
