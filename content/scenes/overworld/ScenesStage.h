#pragma once

#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "engine/core/CoreFwd.h"
class GameController;

namespace content {

// Registers the square and its gate data.
void RegisterStageScene(engine::Runtime& runtime);

} // namespace content
