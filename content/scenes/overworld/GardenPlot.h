#pragma once
#include "engine/core/CoreFwd.h"

namespace content {

inline constexpr const char* GardenPlantTemplate = "GardenPlant";
inline constexpr const char* GardenHoleTemplate = "GardenHole";
inline constexpr const char* GardenPlotName = "GardenPlot";

// The plant and hole objects the shovel and the plot make, registered with the pack.
void RegisterGardenTemplates(engine::Runtime& runtime);
// The village's garden plot beside the dog, with the dog's lesson on it.
void AddGardenPlot(engine::Scene& village);

} // namespace content
