#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"
class TowerData;
class TowerHubController;
class TowerHeartsDoorContoller;

namespace content {

// The tower's blocker room between the first and the second floor: its statue
// asks for an offering before its door opens the way up.
void RegisterBlockerRoom(engine::Runtime& runtime);

} // namespace content
