#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <string>
#include <vector>

namespace content {

// A zone's treasure spots under one TreasureHuntController, which draws the live ones each visit.
// The first spot is named `name`, the others `name` followed by their number from 2; each pays 30
// coins or a gem, even odds.
void AddTreasureHunt(engine::Scene& scene, const std::string& name, const std::vector<engine::Vector3>& spots,
                     int maxSpotsActive);

} // namespace content
