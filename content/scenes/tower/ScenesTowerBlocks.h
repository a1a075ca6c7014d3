#pragma once

#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"

namespace content {

// The tower's proving hall: a plate, a statue pushed into its hole, fire bowls lighting a beam that
// mirrors carry to an eye, a rune the eye reveals, and the caged reward; a locked door beside it.
// Reached from the hub by the doorway in its north wall, and left by the pad the hero arrives on.
void RegisterTowerBlocksRoom(engine::Runtime& runtime);

} // namespace content
