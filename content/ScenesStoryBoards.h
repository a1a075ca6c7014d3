#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The story boards' room: a number lock in stone whose code is carved on a tablet by the door; the
// right code brings the caged reward down. No floor leads here yet: it is reached by the developer
// jump (`zad --scene 046_Tower_NumberLockPuzzle`), which brings the hub and the hero along.
inline constexpr const char* NumberLockPuzzleScene = "046_Tower_NumberLockPuzzle";
inline constexpr int NumberLockPuzzleRoomIndex = 42;
inline constexpr int NumberLockPuzzleRewardItemId = 433;

void RegisterStoryBoardsRoom(engine::Runtime& runtime);

} // namespace content
