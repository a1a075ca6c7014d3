/*
 * Keeps the elevator's list as plain entries and moves an arrow over it by a count of floors
 * climbed from the bottom. Build must run before the arrow moves, since it sets both the entries
 * and the counter. The list counts from the top and the counter from the bottom, and ArrowEntry
 * turns one into the other.
 */
#include "tower/elevator/ElevatorRules.h"
#include "tower/floors/TowerQuestRecords.h"
#include <algorithm>

void ElevatorRules::Build(const std::vector<int>& floorsInOrder, const Records& records, int chapterNow,
                          int currentFloor, bool picturesRoomBuilt) {
    chapter = chapterNow;
    picturesOpen = picturesRoomBuilt && chapter == PicturesChapter;
    entries.clear();
    entries.push_back({PicturesRoom, picturesOpen, currentFloor == PicturesRoom});
    // Floors 1, 2, 3 give the entries 69, 3, 2, 1, 69: three floors, with the arrow on entry 3,
    // which is floor 1.
    for (auto floor = floorsInOrder.rbegin(); floor != floorsInOrder.rend(); ++floor)
        entries.push_back(
            {*floor, TowerQuestRecords::ElevatorShowsFinished(records, *floor), currentFloor == *floor});
    entries.push_back({PicturesRoom, false, false});
    normalIndex = 0;
    scroll = 0.01f;
}

bool ElevatorRules::CanReach(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return false;
    if (entry == 0) return picturesOpen;
    return entries[static_cast<size_t>(entry)].glowing;
}

bool ElevatorRules::Up() {
    // From the top entry the next one is -1, which CanReach refuses.
    if (entries.empty() || !CanReach(ArrowEntry() - 1)) return false;
    ++normalIndex;
    StepScroll(true);
    return true;
}

void ElevatorRules::Down() {
    if (normalIndex > 0) --normalIndex;
    StepScroll(false);
}

int ElevatorRules::Chosen() const {
    const int entry = ArrowEntry();
    if (entry <= 0 || entry > FloorCount()) return PicturesRoom;
    return entries[static_cast<size_t>(entry)].index;
}

// Called after the counter has moved: the first step up adds 0.037 + 0.00008, taking the scroll
// from 0.01 to 0.04708. The result stays at 0.01 or above, and a step up ends at 0.99 at most.
void ElevatorRules::StepScroll(bool up) {
    const int internalIndex = FloorCount() - 1 - normalIndex;
    const bool lowerHalf = internalIndex < static_cast<int>(entries.size()) / 2;
    const float step = (lowerHalf ? lowerStep : upperStep) + static_cast<float>(normalIndex) * 0.00008f;
    scroll = up ? std::min(std::max(scroll + step, 0.01f), 0.99f) : std::max(scroll - step, 0.01f);
}

ElevatorRules::Ride ElevatorRules::RideTo(const Records& records, int currentFloor, int index,
                                          bool picturesRoomBuilt) {
    // This test comes first, so the pictures room is no ride either for a hero already in it.
    if (index == currentFloor) return Ride::None;
    if (index == PicturesRoom) return picturesRoomBuilt ? Ride::Pictures : Ride::None;
    // The ride asks IsDone, a separate test from the one that lights the entries and lets the
    // arrow climb.
    return TowerQuestRecords::IsDone(records, index) ? Ride::Floor : Ride::None;
}

bool ElevatorRules::EnsureElevatorRecord(Records& records, int roomIndex) {
    return TowerQuestRecords::AppendIfMissing(records, {roomIndex, "ElevatorQuest", 1, 0, 0});
}
