#pragma once
#include "engine/core/CoreFwd.h"

namespace content {

// Zad's home decoration in the central room of his house: the floor and wall grid, the cursor, the
// navigator that keeps the placed furniture in the save, and the furniture strip opened at the
// furniture crate.
void AddHouseDecoration(engine::Scene& scene);

} // namespace content
