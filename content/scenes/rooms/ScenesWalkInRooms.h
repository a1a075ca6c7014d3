#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

// The tower's remaining walk-in rooms. Until the hub's portals lead to them they are reached by the
// developer jump (`zad --scene NAME`), which brings the hub and the hero along.
namespace content {

void RegisterWalkInRooms(engine::Runtime& runtime);

} // namespace content
