#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace content {

// A stone pedestal with a potted sunflower on it, by the flower seller's stall: interacting opens the
// flower store's catalogue of every plant and the days it takes to grow.
void AddFlowerStorePedestal(engine::Scene& scene, engine::Vector3 position);

} // namespace content
