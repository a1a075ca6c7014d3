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

// The village's craft space: the bear carpenter at his workbench, east of the square's south side.
void AddVillageCrafting(engine::Scene& scene);
// The hub's craft window on its canvas: a row of recipes, the chosen one's materials and its fee.
void AddCraftWindow(engine::Object& canvas, GameController& hub, WindowsController* stack = nullptr);

} // namespace content
