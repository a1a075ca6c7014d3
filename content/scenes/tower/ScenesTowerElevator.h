#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Scene;
}
class TowerHubController;

namespace content {

// The elevator in the hub's north-west corner: its call pedestal opens the floor list, and the ride
// changes the hall around the cabin to the floor chosen.
void AddElevator(engine::Scene& scene, TowerHubController& hub);

} // namespace content
