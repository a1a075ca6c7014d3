#pragma once

namespace content::art {

class SpriteSheet;

// The code of the room's number lock, carved in its tablet.
inline constexpr const char* StoryBoardsCode = "3142";

// The story boards' room: the keypad's stone back and its ten keys ("StoryBoards.Key.0" to
// "StoryBoards.Key.9"), and the tablet with the code carved in it.
void AddStoryBoardsArt(SpriteSheet& sheet);

} // namespace content::art
