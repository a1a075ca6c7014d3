/*
 * Stores the asset's live room as a handle; the latest one set wins.
 */
#include "foundation/core/RoomData.h"
#include "foundation/core/Room.h"

void RoomData::SetRoom(Room* room) {
    currentRoomInstance = engine::Ref<Room>(room);
}
