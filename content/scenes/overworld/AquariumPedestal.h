#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace content {

// A stone pedestal with a little fish tank on it: interacting opens the village's aquarium viewer,
// or the beach's.
void AddAquariumPedestal(engine::Scene& scene, engine::Vector3 position, bool showVillageFishes);

} // namespace content
