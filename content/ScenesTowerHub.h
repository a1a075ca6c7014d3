#pragma once

#include "engine/core/Vector3.h"
#include <functional>

namespace engine {
class Runtime;
class Scene;
} // namespace engine

namespace content {

// The tower's hub, one scene for every floor: up the stairs or down them the floor changes in place,
// the portal takes the hero into the floor's room, the statue waits for the room's reward.
inline constexpr const char* TowerHubScene = "000_Tower_Hub";

void RegisterTowerHubScene(engine::Runtime& runtime);

// The tower's door on the terrace: used, it takes the hero up into the hub (walking against it does not).
void AddTowerDoorEntry(engine::Scene& scene, engine::Vector3 at);
// Where the hub's portal brings the hero into the room of that floor.
void AddHubArrival(engine::Scene& scene, engine::Vector3 arrival, int floorIndex);
// A room's way back to the hub: where the portal sets the hero down, a glowing pad that takes him
// home when used. Nothing for a scene no floor leads to.
void AddWayHomePad(engine::Scene& scene, const char* sceneName, engine::Vector3 arrival);

// The item a floor's statue takes, by the floor's save index; 0 for a floor with no room built.
int FloorCompletionItemId(int floorIndex);
// For a room whose puzzle cages no reward: the floor's completion item on the room's floor, shown
// while the floor is done and the item not yet taken. The call returned shows it once the room is done.
std::function<void()> AddFloorPrize(engine::Scene& scene, int floorIndex, engine::Vector3 at);
// The floor's completion item straight into the hero's bag, unless the floor's record says it was taken.
void GiveFloorPrize(int floorIndex);

} // namespace content
