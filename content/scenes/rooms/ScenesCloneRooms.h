#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

// The tower's first walk-in rooms: the owl's dark room, the pig's room of fire bowls, the crow's
// room of red and green floors and the cat statue's laser room. Until the hub's portals lead to them
// they are reached by the developer jump (`zad --scene NAME`), which brings the hub and the hero.
namespace content {

void RegisterCloneRooms(engine::Runtime& runtime);

} // namespace content
