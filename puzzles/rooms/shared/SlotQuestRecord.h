#pragma once
#include "foundation/save/ChestSaveData.h"
#include <string>
#include <vector>

// A room's "done for good" kept in the slot's save as a chest-style record of its own id, so it is
// neither lost on a restart nor seen by another slot loaded in the same run.
class SlotQuestRecord final {
public:
    using List = std::vector<ChestSaveData>;

    static bool IsDone(const List& records, const std::string& id);
    // True when it changed the save.
    static bool MarkDone(List& records, const std::string& id);
};
