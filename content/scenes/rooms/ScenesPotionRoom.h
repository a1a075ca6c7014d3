#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
struct Vector3;
class Runtime;
class Scene;
} // namespace engine

namespace content {

// The alchemist's potion room, an annex of the board hall reached through the doorway in the hall's
// north wall: three pedestals open three pipe boards, where the copper pieces are turned until the
// water runs from the spout into the flasks. The first two boards open the stone door to the third;
// the three bring the caged reward down and lay the planks over the gutter to the way out. Also
// reached by the developer jump (`zad --scene 050_Tower_PotionPuzzle`).

void RegisterPotionRoom(engine::Runtime& runtime);

} // namespace content
