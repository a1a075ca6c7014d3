#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <string>

// The two rooms of the dark double, each an annex of a tower floor: Lucy's room beyond a doorway in
// the crow's room, Merlin's beyond one in the cat statue's laser room. In both the double walks as
// Zad's mirror image, and a wall ahead of either of them stops both.
namespace content {

void RegisterMirrorRooms(engine::Runtime& runtime);

} // namespace content
