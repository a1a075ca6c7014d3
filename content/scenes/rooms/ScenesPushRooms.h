#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

// The tower's push rooms: the ball room of stages, where stone balls are pushed onto their rings, and
// the rabbit room, whose floor switches light turbine bulbs while something holds them down, the
// dice room, whose dice change colour as they roll, the bear room of runes and clues, the beaver's
// water mill of turbines and levers, and Sue's room of coloured beams and statues.
// Until the hub's portals lead to them they are reached by the developer jump
// (`zad --scene NAME`), which brings the hub and the hero.
namespace content {

void RegisterPushRooms(engine::Runtime& runtime);

} // namespace content
