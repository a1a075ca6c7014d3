/*
 * Answers questions about blocker rooms from the saved door records and the tower's floor list,
 * and keeps no state of its own. Check() adds a record on a floor's first arrival and MarkOpen()
 * later flips it, so the answer of Check() moves from Created to Armed to Open. The other
 * functions look a floor up by its save index and fall back to a fixed answer or the floor itself
 * when nothing fits.
 */
#include "tower/blockers/BlockerDoorRules.h"
#include "engine/core/Log.h"
#include "tower/floors/TowerData.h"
#include <string>

BlockerDoorRules::Door BlockerDoorRules::Check(Records& records, int floor) {
    for (const BlockerHubDoorsSaveData& record : records)
        if (record.roomIndex == floor) return record.doorAlreadyOpen == 1 ? Door::Open : Door::Armed;
    records.push_back({floor, 0});
    return Door::Created;
}

bool BlockerDoorRules::MarkOpen(Records& records, int floor) {
    for (BlockerHubDoorsSaveData& record : records)
        if (record.roomIndex == floor) {
            record.doorAlreadyOpen = 1;
            return true;
        }
    return false;
}

bool BlockerDoorRules::HasNextBlocker(const TowerData& tower, int floor) {
    const TowerData::RoomData* room = tower.FindBySaveIndex(floor);
    return room && room->haveNextBlockerRoom;
}

bool BlockerDoorRules::HasPrevBlocker(const TowerData& tower, int floor) {
    const TowerData::RoomData* room = tower.FindBySaveIndex(floor);
    return room && room->havePrevBlockerRoom;
}

int BlockerDoorRules::NextBlocker(const TowerData& tower, int floor) {
    const TowerData::RoomData* room = tower.FindBySaveIndex(floor);
    // Zero is a real room, so a floor with none after it answers -1.
    return room && room->haveNextBlockerRoom ? room->nextBlockerRoomIndex : -1;
}

int BlockerDoorRules::RoomEnteredFrom(const TowerData& tower, int floor) {
    const int room = NextBlocker(tower, floor);
    if (room >= 0) return room;
    engine::Log::Warning("Blocker room entered from floor " + std::to_string(floor) +
                         ", which has none after it: shown as the first blocker room");
    return 0;
}

int BlockerDoorRules::FloorBelow(const TowerData& tower, int floor) {
    const int position = tower.PositionOf(floor);
    if (position < 0) return floor;
    const TowerData::RoomData& here = tower.Rooms[static_cast<size_t>(position)];
    // Say the list holds floors 0, 1 and 5, floor 5 comes after room 2 and floor 0 leads into room
    // 2: the search tries 1, then answers 0. With no match, the previous entry is used below.
    if (here.havePrevBlockerRoom)
        for (int below = position - 1; below >= 0; --below) {
            const TowerData::RoomData& room = tower.Rooms[static_cast<size_t>(below)];
            if (room.haveNextBlockerRoom && room.nextBlockerRoomIndex == here.prevBlockerRoomIndex)
                return room.SaveIndex;
        }
    return position > 0 ? tower.Rooms[static_cast<size_t>(position - 1)].SaveIndex : floor;
}
