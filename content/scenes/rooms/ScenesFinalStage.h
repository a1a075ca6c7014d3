#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

// The tower's last floor, the final stage: three window chambers (the laser board, the rune lock and
// the bird's path), each opening the way on when its board is solved, the last through a mirror into
// the torch-order hall, whose mirror leads into the clone hall, whose door opens on the floor's
// reward. None of the chambers keeps a record: a new visit plays them again. Reached through the
// hub's portal on floor 45, or by the developer jump (`zad --scene 054_Tower_FinalStage`), which
// brings the hub and the hero.
namespace content {

void RegisterFinalStage(engine::Runtime& runtime);

} // namespace content
