#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"
class GameController;
class WindowsController;

namespace content {

inline constexpr const char* CarpenterId = "NPC_BEAR_01";
inline constexpr engine::Vector2 WorkbenchAt{8.3f, -3.3f};
inline constexpr int VillageCraftSpaceIndex = 1;
inline constexpr const char* VillageCraftSpacePath = "Crafts/VillageWorkbench";

} // namespace content
