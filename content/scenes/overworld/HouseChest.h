#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
class GameController;

namespace content {

inline constexpr const char* ChestBagCellTemplate = "UI.ChestBagCell";
inline constexpr const char* ChestCellTemplate = "UI.ChestCell";

// The cells of the house chest window, as templates the window makes its rows from.
void RegisterHouseChestTemplates(engine::Runtime& runtime);
// The hub's house chest window with its two confirmations, under the hub's canvas.
void AddHouseChestWindow(GameController& hub);
// Zad's storage chest, standing at `at` in his house; using it opens the window.
void AddHouseChest(engine::Scene& scene, engine::Vector3 at);

} // namespace content
