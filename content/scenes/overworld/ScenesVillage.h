#pragma once

#include "content/names/DataPaths.h"
#include "content/names/WorldScenes.h"
#include "engine/core/CoreFwd.h"
class GameController;

namespace content {

// Registers the gate network's assets, the village square north of the forest and Zad's house.
void RegisterVillageScenes(engine::Runtime& runtime);
// The forest's gate to the village.
void AddForestVillageGate(engine::Scene& forest);
// The hub's pass-the-time window, under its canvas.
void AddPassTheTimeWindow(GameController& hub);

} // namespace content
