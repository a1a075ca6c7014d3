#pragma once
#include "foundation/save/TowerQuestSaveData.h"
#include <vector>

// The story's marks in the save's tower record list (the platypus rescued, the moles found): one
// record per id, with its three flags set and no name.
class StoryMarkerRecords final {
public:
    static constexpr int PlatypusRescued = 61;
    static constexpr int MolesDiscovered = 62;

    static bool Has(const std::vector<TowerQuestSaveData>& records, int id);
    // Writes the mark over a record of the same id instead of adding a second one.
    static void Mark(std::vector<TowerQuestSaveData>& records, int id);
};
