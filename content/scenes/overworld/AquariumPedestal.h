#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <functional>
#include <string>

class PedestalAquarium;

namespace content {

// A stone pedestal with a little fish tank on it: interacting opens the village's aquarium viewer,
// or the beach's.
void AddAquariumPedestal(engine::Scene& scene, engine::Vector3 position, bool showVillageFishes);

// The stone pedestal both collection windows stand on: `topArt` shown on its round top at `topScale`
// (a child named `topName`), and `open` called on the pedestal's component when the hero interacts.
PedestalAquarium& AddCollectionPedestal(engine::Scene& scene, const std::string& name,
                                        engine::Vector3 position, const std::string& topName,
                                        const char* topArt, float topScale,
                                        std::function<void(PedestalAquarium&)> open);

} // namespace content
