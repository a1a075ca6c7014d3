#pragma once
#include "foundation/save/BlockerHubDoorsSaveData.h"
#include <vector>

class TowerData;

// The hub's side of the blocker rooms, without any scene: which floors lead into one, what the floor's
// door record says on arrival, and which floor lies below a floor.
class BlockerDoorRules final {
public:
    using Records = std::vector<BlockerHubDoorsSaveData>;

    // What arriving on a floor with a blocker room next finds.
    enum class Door {
        Created, // the first arrival: a closed record was made, nothing is armed yet
        Armed,   // the door is closed: the statue's burst starts the walk to it
        Open,    // opened before: it opens at once
    };

    static Door Check(Records& records, int floor);
    // False when the floor has no record (nothing changes then).
    static bool MarkOpen(Records& records, int floor);

    static bool HasNextBlocker(const TowerData& tower, int floor);
    static bool HasPrevBlocker(const TowerData& tower, int floor);
    // The blocker room after the floor (its place in the blocker-room list), or -1.
    static int NextBlocker(const TowerData& tower, int floor);
    // The blocker room the hero is in, come from that floor. A floor with none after it (a developer
    // jump from anywhere) is warned about and answered with the first room.
    static int RoomEnteredFrom(const TowerData& tower, int floor);

    // The floor the way down from `floor` leads to. Below a blocker room that is the floor that room
    // follows, which need not be the previous entry of the list; otherwise the previous entry. The
    // first floor, or a floor the tower does not list, stays.
    static int FloorBelow(const TowerData& tower, int floor);
};
