#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace engine {
class Runtime;
}

// The tower's end: the father's room beyond the mini fight's upper door, where Zad fights him (see
// ScenesPreFinalFight.h) and then meets him for his five lines as he becomes the cult master, and the
// arena of the final battle, "Final_Battle_v2", with its flame, its four pedestals and the four boards
// they open. Both are reached by the developer jump too
// (`zad --scene Final_Battle_v2`, `zad --scene 055_Tower_PreFinalBattle`).
namespace content {

inline constexpr const char* FinalBattleScene = "Final_Battle_v2";
inline constexpr const char* PreFinalBattleScene = "055_Tower_PreFinalBattle";
// The battle room's record, written by the final blow; and the boards' own, which nothing solves.
inline constexpr int FinalBattleRoomIndex = 76;
inline constexpr int FinalBattleBoardsRoomIndex = 77;

void RegisterFinalBattle(engine::Runtime& runtime);
// The last floor's doorway into the father's room, in the north wall of the alcove.
void AddPreFinalBattleDoorway(engine::Scene& finalStage, engine::Vector3 at);

} // namespace content
