#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The story boards' room: a number lock in stone whose code is carved on a tablet by the door; the
// right code brings the caged reward down. No floor leads here yet: it is reached by the developer
// jump (`zad --scene 046_Tower_NumberLockPuzzle`), which brings the hub and the hero along.
// The story room beside it, through the doorway in the lock's north wall: a jumbled picture on the
// wall opens the sliding-tile view; solving it opens the stone door to the boards' hall east of it,
// where the rotation board, the memory board and the number square lie on the floor.
void RegisterStoryBoardsRoom(engine::Runtime& runtime);

} // namespace content
