/*
 * Fills the tower with its default floors and looks them up by save index or by position. Both
 * save-index lookups share one linear search; an unknown index quietly yields -1 or null, while a
 * bad position is also logged.
 */
#include "tower/floors/TowerData.h"
#include "engine/core/Log.h"
#include <string>

TowerData::TowerData() {
    Rooms.reserve(LastFloorIndex - FirstFloorIndex + 1);
    // Both ends count: 14 to 45 makes 32 floors, and save index 20 gets OrderIndex 6.
    for (int index = FirstFloorIndex; index <= LastFloorIndex; ++index) {
        RoomData floor;
        floor.SaveIndex = index;
        floor.OrderIndex = index - FirstFloorIndex;
        Rooms.push_back(std::move(floor));
    }
}

int TowerData::PositionOf(int saveIndex) const {
    for (std::size_t position = 0; position < Rooms.size(); ++position)
        if (Rooms[position].SaveIndex == saveIndex) return static_cast<int>(position);
    return -1;
}

// The pointer reaches into Rooms, so it must not be kept across adding or removing floors.
const TowerData::RoomData* TowerData::FindBySaveIndex(int saveIndex) const {
    const int position = PositionOf(saveIndex);
    return position < 0 ? nullptr : &Rooms[static_cast<std::size_t>(position)];
}

const TowerData::RoomData* TowerData::RoomAt(int position) const {
    if (position >= 0 && static_cast<std::size_t>(position) < Rooms.size())
        return &Rooms[static_cast<std::size_t>(position)];
    engine::Log::Error("TowerData " + name + " has no floor at position " + std::to_string(position) +
                       " (it has " + std::to_string(Rooms.size()) + " floors); nothing is read.");
    return nullptr;
}
