#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
class GameController;

namespace content {

inline constexpr const char* ChestBagCellTemplate = "UI.ChestBagCell";
inline constexpr const char* ChestCellTemplate = "UI.ChestCell";

// The cells of the house chest window, as templates the window makes its rows from.
void RegisterHouseChestTemplates(engine::Runtime& runtime);

} // namespace content
