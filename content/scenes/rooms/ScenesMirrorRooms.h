#pragma once
#include "engine/core/Vector3.h"
#include <string>

namespace engine {
class Runtime;
class Scene;
} // namespace engine

// The two rooms of the dark double, each an annex of a tower floor: Lucy's room beyond a doorway in
// the crow's room, Merlin's beyond one in the cat statue's laser room. In both the double walks as
// Zad's mirror image, and a wall ahead of either of them stops both.
namespace content {

inline constexpr const char* LucyPuzzleScene = "052_Tower_LucyPuzzle";
inline constexpr int LucyPuzzleRoomIndex = 72;
inline constexpr int LucyPuzzleRewardItemId = 433;
inline constexpr const char* CrowToLucyGate = "Crow_LucyPuzzle";
inline constexpr const char* LucyToCrowGate = "LucyPuzzle_Crow";

inline constexpr const char* MerlinPuzzleScene = "053_Tower_MerlinPuzzle";
inline constexpr int MerlinPuzzleRoomIndex = 73;
inline constexpr int MerlinPuzzleRewardItemId = 434;
inline constexpr const char* CatLaserToMerlinGate = "CatLaser_MerlinPuzzle";
inline constexpr const char* MerlinToCatLaserGate = "MerlinPuzzle_CatLaser";

void RegisterMirrorRooms(engine::Runtime& runtime);

} // namespace content
