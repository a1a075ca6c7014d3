#pragma once

#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"

namespace content {

// The tower's proving hall: a plate, a statue pushed into its hole, fire bowls lighting a beam that
// mirrors carry to an eye, a rune the eye reveals, and the caged reward; a locked door beside it.
// Reached by the developer jump (`zad --scene 002_Tower_BlocksHall`) until the hub leads here.
void RegisterTowerBlocksRoom(engine::Runtime& runtime);

} // namespace content
