#pragma once
#include "engine/core/CoreFwd.h"

class PlayerController;

namespace content {

inline constexpr const char* FarmSquareTemplate = "FarmGridSquare";
inline constexpr const char* FarmAreaName = "FarmArea";

// The square the farm area's grid is drawn with, registered with the pack.
void RegisterFarmTemplates(engine::Runtime& runtime);
// The hero's grid detector: the squares it touches are the ones his editor mode chooses from.
void AddEditorDetector(engine::Object& heroObject, PlayerController& hero);
// The village's farm patch west of the square: walking in starts editor mode on its grid.
void AddFarmArea(engine::Scene& village);

} // namespace content
