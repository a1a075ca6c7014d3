#pragma once
#include "engine/core/CoreFwd.h"

class PlayerController;

namespace content {

inline constexpr const char* FarmSquareTemplate = "FarmGridSquare";
inline constexpr const char* FarmAreaName = "FarmArea";
inline constexpr const char* FarmHoleTemplate = "FarmHole";

// The square the farm area's grid is drawn with and the soil the shovel digs on it, registered with
// the pack.
void RegisterFarmTemplates(engine::Runtime& runtime);
// The hero's grid detector: the squares it touches are the ones his editor mode chooses from; and the
// soil his shovel digs on a square.
void AddEditorDetector(engine::Object& heroObject, PlayerController& hero);
// The village's farm patch west of the square, with two squares of it dug: walking in starts editor
// mode on its grid.
void AddFarmArea(engine::Scene& village);

} // namespace content
