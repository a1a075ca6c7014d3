#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/Vector3.h"

namespace engine {
class Runtime;
class Scene;
} // namespace engine

namespace content {

// The tower's hub, one scene for every floor: up the stairs or down them the floor changes in place,
// the portal takes the hero into the floor's room, the statue waits for the room's reward.
void RegisterTowerHubScene(engine::Runtime& runtime);

// The tower's door on the terrace: used, it takes the hero up into the hub (walking against it does not).
void AddTowerDoorEntry(engine::Scene& scene, engine::Vector3 at);
// Where the hub's portal brings the hero into the room of that floor.
void AddHubArrival(engine::Scene& scene, engine::Vector3 arrival, int floorIndex);
// A room's way back to the hub: where the portal sets the hero down, a glowing pad that takes him
// home when used. Nothing for a scene no floor leads to.
void AddWayHomePad(engine::Scene& scene, const char* sceneName, engine::Vector3 arrival);

} // namespace content
