#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The tower's first puzzle room: pull the lever and the caged reward comes down. Until the hub's
// portals lead here it is reached by a developer jump (`zad --scene 001_Tower_LeverPuzzle`), which
// brings the hub and the hero along when they are not there yet.
inline constexpr const char* LeverPuzzleScene = "001_Tower_LeverPuzzle";
inline constexpr const char* LeverPuzzleRoomDataPath = "Rooms/001_Tower_LeverPuzzle";
inline constexpr int LeverPuzzleRoomIndex = 14; // the first floor's save index
inline constexpr int LeverPuzzleRewardItemId = 434;

void RegisterTowerRooms(engine::Runtime& runtime);

} // namespace content
