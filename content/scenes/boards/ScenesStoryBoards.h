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

// The story room beside it, through the doorway in the lock's north wall: a jumbled picture on the
// wall opens the sliding-tile view; solving it opens the stone door to the boards' hall east of it,
// where the rotation board, the memory board and the number square lie on the floor.
inline constexpr const char* StoryPictureScene = "046_Tower_StoryPicture";
inline constexpr const char* LockToStoryGate = "NumberLock_StoryPicture";
inline constexpr const char* StoryToLockGate = "StoryPicture_NumberLock";

void RegisterStoryBoardsRoom(engine::Runtime& runtime);

} // namespace content
