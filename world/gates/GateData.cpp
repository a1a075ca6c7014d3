/*
 * Looks up a gate's scene name through its room.
 */
#include "world/gates/GateData.h"
#include "engine/core/Object.h"
#include "foundation/core/RoomData.h"

std::string GateData::SceneId() const {
    return roomData ? roomData->SceneName() : std::string();
}
