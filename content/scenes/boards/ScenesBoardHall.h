#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The board hall: four pedestals, each opening its board in the big-screen window (the turaco's
// bird path, the unicorn's lasers, the chameleon's colour rings and the piano, whose missing keys
// lie about the hall). The turaco's and the unicorn's boards each open one of the two doors before
// the plinth; the four solved bring the caged reward down. Reached through the hub's portal on its
// floor, or by the developer jump (`zad --scene 047_Tower_BoardHall`).
inline constexpr int PianoKeyItemId = 489;

void RegisterBoardHall(engine::Runtime& runtime);

} // namespace content
