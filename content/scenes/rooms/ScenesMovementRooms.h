#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The tower's rooms crossed by moving in odd ways. Until the hub's portals lead to them they are
// reached by the developer jump (`zad --scene NAME`), which brings the hub and the hero along.
void RegisterMovementRooms(engine::Runtime& runtime);

} // namespace content
