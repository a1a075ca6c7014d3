#pragma once

namespace engine {
class Runtime;
}

// The tower's remaining walk-in rooms. Until the hub's portals lead to them they are reached by the
// developer jump (`zad --scene NAME`), which brings the hub and the hero along.
namespace content {

inline constexpr const char* ChangeDirectionPuzzleScene = "040_Tower_ChangeDirectionPuzzle";
inline constexpr int ChangeDirectionPuzzleRoomIndex = 36;
inline constexpr int ChangeDirectionPuzzleRewardItemId = 433;

inline constexpr const char* MousePuzzleScene = "041_Tower_MousePuzzle";
inline constexpr int MousePuzzleRoomIndex = 37;

inline constexpr const char* SirkaPuzzleScene = "042_Tower_SirkaPuzzle";
inline constexpr int SirkaPuzzleRoomIndex = 38;
inline constexpr int SirkaPuzzleRewardItemId = 434;

inline constexpr const char* RaglanPuzzleScene = "043_Tower_RaglanPuzzle";
inline constexpr int RaglanPuzzleRoomIndex = 39;
inline constexpr int RaglanPuzzleRewardItemId = 433;

inline constexpr const char* BookPuzzleScene = "044_Tower_BookPuzzle";
inline constexpr int BookPuzzleRoomIndex = 40;

inline constexpr const char* GlassPuzzleScene = "045_Tower_GlassPuzzle";
inline constexpr int GlassPuzzleRoomIndex = 41;

void RegisterWalkInRooms(engine::Runtime& runtime);

} // namespace content
