#pragma once

namespace engine {
class Runtime;
}

// The tower's push rooms: the ball room of stages, where stone balls are pushed onto their rings, and
// the rabbit room, whose floor switches light turbine bulbs while something holds them down, and the
// dice room, whose dice change colour as they roll.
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

void RegisterPushRooms(engine::Runtime& runtime);

} // namespace content
