#pragma once
#include "foundation/save/TowerQuestSaveData.h"
#include <vector>

// The floor list of the elevator and its arrow, without any scene: the list runs from the pictures
// room on top, through the floors from the highest down, to an empty entry at the bottom. The arrow
// starts on the lowest floor and climbs only through floors the player has finished whole.
class ElevatorRules final {
public:
    using Records = std::vector<TowerQuestSaveData>;

    static constexpr int PicturesRoom = 69;
    static constexpr int PicturesChapter = 6;

    struct Entry {
        int index = PicturesRoom; // the floor's save index; the pictures room and the bottom entry hold 69
        bool glowing = false;     // a finished floor, or the pictures room once its chapter has come
        bool heroHere = false;
    };

    enum class Ride { None, Floor, Pictures };

    // Rebuilds the list for the floors in climbing order and puts the arrow on the lowest floor. A
    // pictures room not built stays unlit and out of reach, whatever the chapter.
    void Build(const std::vector<int>& floorsInOrder, const Records& records, int chapter, int currentFloor,
               bool picturesRoomBuilt = true);

    const std::vector<Entry>& Entries() const { return entries; }
    int FloorCount() const {
        return static_cast<int>(entries.size()) - 2 < 0 ? 0 : static_cast<int>(entries.size()) - 2;
    }
    // The entry under the arrow, counted from the top (0: the pictures room).
    int ArrowEntry() const { return FloorCount() - normalIndex; }
    int NormalIndex() const { return normalIndex; }

    // True when the arrow moved (the window then plays its sound); a refused step changes nothing.
    bool Up();
    // Going down is never refused, though at the lowest floor the arrow stays.
    void Down();
    // The floor a confirm rides to: the one under the arrow, or the pictures room.
    int Chosen() const;
    float Scroll() const { return scroll; }

    // What choosing that floor does: nothing for the hero's own floor or a floor not yet solved.
    static Ride RideTo(const Records& records, int currentFloor, int index, bool picturesRoomBuilt = true);
    // The elevator's own record, made once and already done; true when it was made now.
    static bool EnsureElevatorRecord(Records& records, int roomIndex);

    // The ride: door closes, hallway covered, gears and rumble, door opens, then the bell.
    static constexpr float CloseSeconds = 1.0f;
    static constexpr float CoverSeconds = 1.0f;
    static constexpr float GearsSeconds = 3.0f;
    static constexpr float OpenSeconds = 1.0f;
    static constexpr float RideSeconds = CloseSeconds + CoverSeconds + GearsSeconds + OpenSeconds;
    static constexpr float FreeAfterBellSeconds = 0.6f;

    float lowerStep = 0.037f, upperStep = 0.037f; // scroll steps of the lower and upper half of the list

private:
    bool CanReach(int entry) const;
    void StepScroll(bool up);

    std::vector<Entry> entries;
    int chapter = 1;
    bool picturesOpen = true;
    int normalIndex = 0;
    float scroll = 0.01f;
};
