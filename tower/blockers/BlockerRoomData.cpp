/*
 * Looks a blocker room up by its place in the list: with 3 rooms, 0 to 2 give a pointer into
 * Rooms, while -1 or 3 logs an error and gives null.
 */
#include "tower/blockers/BlockerRoomData.h"
#include "engine/core/Log.h"
#include <string>

const BlockerRoomDataSettings* BlockerRoomData::RoomAt(int position) const {
    if (position < 0 || position >= static_cast<int>(Rooms.size())) {
        engine::Log::Error("BlockerRoomData " + name + ": no blocker room at " + std::to_string(position) +
                           " (" + std::to_string(Rooms.size()) + " rooms)");
        return nullptr;
    }
    return &Rooms[static_cast<size_t>(position)];
}
