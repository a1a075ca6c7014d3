#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace content {

// The cow-and-chicken hall, an annex of floor 15's board hall through the doorway in its north wall:
// three pens of sliding animals on pedestals. The first pen opens the gate to the middle chamber,
// the second the gate to the reward's chamber, and the third, in the middle chamber, lowers the cage
// (`zad --scene 051_Tower_CowChickenHall`).
// The doorway in the board hall that leads here, with the hero set down in front of it on the way back.
engine::Object& AddCowChickenHallDoorway(engine::Scene& scene, engine::Vector3 at);

void RegisterCowChickenHall(engine::Runtime& runtime);

} // namespace content
