#pragma once

namespace engine {
class Runtime;
}

// The tower's push rooms: the ball room of stages, where stone balls are pushed onto their rings, and
// the rabbit room, whose floor switches light turbine bulbs while something holds them down, the
// dice room, whose dice change colour as they roll, the bear room of runes and clues, the beaver's
// water mill of turbines and levers, and Sue's room of coloured beams and statues.
// Until the hub's portals lead to them they are reached by the developer jump
// (`zad --scene NAME`), which brings the hub and the hero.
namespace content {

inline constexpr const char* BallPuzzleScene = "030_Tower_BallPuzzle";
inline constexpr int BallPuzzleRoomIndex = 33;
inline constexpr int BallPuzzleRewardItemId = 434;

inline constexpr const char* RabbitPuzzleScene = "031_Tower_RabbitPuzzle";
inline constexpr int RabbitPuzzleRoomIndex = 34;
inline constexpr int RabbitPuzzleRewardItemId = 433;

inline constexpr const char* DicePuzzleScene = "032_Tower_DicePuzzle";
inline constexpr int DicePuzzleRoomIndex = 32;
inline constexpr int DicePuzzleRewardItemId = 434;

inline constexpr const char* BearPuzzleScene = "033_Tower_BearPuzzle";
inline constexpr int BearPuzzleRoomIndex = 35;
inline constexpr int BearPuzzleRewardItemId = 433;

inline constexpr const char* BeaverPuzzleScene = "034_Tower_BeaverPuzzle";
inline constexpr int BeaverPuzzleRoomIndex = 43;
inline constexpr int BeaverPuzzleRewardItemId = 434;

inline constexpr const char* SuePuzzleScene = "035_Tower_SuePuzzle";
inline constexpr int SuePuzzleRoomIndex = 44;
inline constexpr int SuePuzzleRewardItemId = 433;

void RegisterPushRooms(engine::Runtime& runtime);

} // namespace content
