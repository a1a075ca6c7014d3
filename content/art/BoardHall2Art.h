#pragma once

namespace content::art {

class SpriteSheet;

// The second hall of boards and the dog-token room: the Hanoi board's pillars and disks with their
// stone copies in the hall, the memory tokens' back and faces, the gears and their turn buttons, the
// dog board's floor and walls, its balls, arrows and finish flag, and each board's sheet.
void AddBoardHall2Art(SpriteSheet& sheet);

} // namespace content::art
