#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The second hall of boards: the tower of Hanoi, whose board the hall's stone slabs copy and whose
// solve lowers the barrier to the north hall, the gears, and, once both are solved, the memory
// pairs, whose third board opens the cage. Reached by the hub's portal or the developer jump
// (`zad --scene 048_Tower_BoardHall`).
// The key chest in its south hall keeps the doorway to the cow-and-chicken hall barred until its rune
// lock is set and its key taken; the chest keeps a record of its own under this id.
inline constexpr int KeyChestRoomIndex = 74;
// The dog-token room: two maze boards, the second after the first, then the cage
// (`zad --scene 049_Tower_DogPuzzle`).
void RegisterBoardHall2Rooms(engine::Runtime& runtime);

} // namespace content
