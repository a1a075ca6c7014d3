#pragma once

#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "engine/core/CoreFwd.h"
class GameController;

namespace content {

// Registers the square and its gate data.
void RegisterStageScene(engine::Runtime& runtime);
// The hub's balloon travel window, under its canvas, and the balloon under the hub.
void AddTravelWindow(GameController& hub);
// The forest's balloon stops (at the clearing and at the balloon's landing place) and its gate
// to the square.
void AddForestStageLinks(engine::Scene& forest);

} // namespace content
