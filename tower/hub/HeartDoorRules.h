#pragma once
#include "foundation/save/HeartDoorsSaveData.h"
#include <optional>
#include <vector>

// The heart doors' rules: which door a floor has, when it opens and whether its opening was seen.
class HeartDoorRules final {
public:
    // One heart door: its id in the save, the floor that has it and the hearts it asks for.
    struct HeartDoors {
        int index = 0;
        int unlockFloor = 0;
        int reqHearts = 0;
    };

    // The place of the floor's door in the table: the first entry for the floor, none without one.
    static std::optional<int> ConditionFor(const std::vector<HeartDoors>& doors, int floorIndex);
    // Enough hearts (exactly the requirement will do) on a floor that allows it.
    static bool CanOpen(int heartsCollected, int reqHearts, bool floorAllows);
    // Whether the door's opening has been shown; a door without a record gets one, not yet shown.
    static bool CheckedCutscene(std::vector<HeartDoorsSaveData>& records, int doorIndex);
    static void SaveCutscene(std::vector<HeartDoorsSaveData>& records, int doorIndex);
};
