#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Object;
class Runtime;
class Scene;
} // namespace engine
class TowerHubController;

namespace content {

// The elevator in the hub's north-west corner: its call pedestal opens the floor list, and the ride
// changes the hall around the cabin to the floor chosen.
// The hall's view shakes while the cabin rides.
void AddElevator(engine::Scene& scene, TowerHubController& hub, engine::Object* shakenView = nullptr);
// The list's entries, made as the list is built.
void RegisterElevatorTemplates(engine::Runtime& runtime);

} // namespace content
