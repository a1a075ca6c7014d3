#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The tower's rooms crossed by moving in odd ways. Until the hub's portals lead to them they are
// reached by the developer jump (`zad --scene NAME`), which brings the hub and the hero along.
inline constexpr const char* BoatPuzzleScene = "020_Tower_BoatPuzzle";
inline constexpr int BoatPuzzleRoomIndex = 20;
inline constexpr int BoatPuzzleRewardItemId = 433;

inline constexpr const char* IcePuzzleScene = "021_Tower_IcePuzzle";
inline constexpr int IcePuzzleRoomIndex = 21;
inline constexpr int IcePuzzleRewardItemId = 434;

inline constexpr const char* HelenaPuzzleScene = "022_Tower_HelenaPuzzle";
inline constexpr int HelenaPuzzleRoomIndex = 22;
inline constexpr int HelenaPuzzleRewardItemId = 433;

inline constexpr const char* HorsePuzzleScene = "025_Tower_HorsePuzzle";
inline constexpr int HorsePuzzleRoomIndex = 25;
inline constexpr int HorsePuzzleRewardItemId = 434;

inline constexpr const char* ToucanPuzzleScene = "023_Tower_ToucanPuzzle";
inline constexpr int ToucanPuzzleRoomIndex = 23;

inline constexpr const char* DidiPuzzleScene = "024_Tower_DidiPuzzle";
inline constexpr int DidiPuzzleRoomIndex = 24;
inline constexpr int DidiPuzzleRewardItemId = 433;

inline constexpr const char* DuckPuzzleScene = "026_Tower_DuckPuzzle";
inline constexpr int DuckPuzzleRoomIndex = 31;
inline constexpr int DuckPuzzleRewardItemId = 434;

void RegisterMovementRooms(engine::Runtime& runtime);

} // namespace content
