#pragma once

namespace engine {
class Runtime;
}

// The tower's first walk-in rooms: the owl's dark room, the pig's room of fire bowls, the crow's
// room of red and green floors and the cat statue's laser room. Until the hub's portals lead to them
// they are reached by the developer jump (`zad --scene NAME`), which brings the hub and the hero.
namespace content {

inline constexpr const char* DarkPuzzleScene = "010_Tower_DarkPuzzle";
inline constexpr int DarkPuzzleRoomIndex = 26;
inline constexpr int DarkPuzzleRewardItemId = 433;

inline constexpr const char* PigPuzzleScene = "011_Tower_PigPuzzle";
inline constexpr int PigPuzzleRoomIndex = 27;
inline constexpr int PigPuzzleRewardItemId = 434;

inline constexpr const char* CrowPuzzleScene = "012_Tower_CrowPuzzle";
inline constexpr int CrowPuzzleRoomIndex = 28;
inline constexpr int CrowPuzzleRewardItemId = 433;

inline constexpr const char* CatLaserPuzzleScene = "013_Tower_CatLaserPuzzle";
inline constexpr int CatLaserPuzzleRoomIndex = 29;
inline constexpr int CatLaserPuzzleRewardItemId = 434;

void RegisterCloneRooms(engine::Runtime& runtime);

} // namespace content
