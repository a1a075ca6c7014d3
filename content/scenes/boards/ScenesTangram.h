#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The tangram room: seven boards opened from their pedestals, a door after the third and an extra
// pedestal after the sixth. Until the hub's portal leads here it is reached by the developer jump
// (`zad --scene 019_Tower_TangramPuzzle`), which brings the hub and the hero along.
inline constexpr int TangramBoards = 7;

void RegisterTangramRoom(engine::Runtime& runtime);

} // namespace content
