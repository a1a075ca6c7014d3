#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"

namespace content {

// The tower's hub, one scene for every floor: up the stairs or down them the floor changes in place,
// the portal takes the hero into the floor's room, the statue waits for the room's reward.
void RegisterTowerHubScene(engine::Runtime& runtime);

} // namespace content
