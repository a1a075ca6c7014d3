#pragma once
#include "engine/core/CoreFwd.h"

namespace content {

// Registers an overworld zone or house whose scene, when a developer jump opens it with no hub or
// hero standing, first builds them, so the view has someone to follow and the HUD is there; the hero
// is then set down where the scene's first gate lets travellers in (its south gate when it has one).
void RegisterOverworldScene(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&));

} // namespace content
