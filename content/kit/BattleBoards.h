#pragma once
#include "engine/core/CoreFwd.h"

class CowNChickenPuzzleController;
class DorothyPuzzleController;
class MemoramaPuzzleController;
class TangramPuzzleController;

// The four boards of the final battle, each made by the builder of the hall whose board it is, in
// battle mode: the controller goes on `holder`, the boards into `scene` where that hall has them,
// switched off until drawn. Each board reports only its battle completion.
namespace content {

// Made by ScenesBoardHall: the piano, all five keys in place.
DorothyPuzzleController& AddBattlePiano(engine::Scene& scene, engine::Object& holder);
// Made by ScenesTangram: the first three tangram boards.
TangramPuzzleController& AddBattleTangram(engine::Scene& scene, engine::Object& holder);
// Made by ScenesBoardHall2: the three memory boards, the battle playing the last.
MemoramaPuzzleController& AddBattleMemory(engine::Scene& scene, engine::Object& holder);
// Made by ScenesCowChickenHall: the three pens.
CowNChickenPuzzleController& AddBattleCowChicken(engine::Scene& scene, engine::Object& holder);

} // namespace content
