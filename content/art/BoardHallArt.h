#pragma once

namespace content::art {

class SpriteSheet;

// The board hall: the emblems over its four pedestals, the turaco's bird, tokens and rocks, the
// unicorn's emitters and goal, the chameleon's rings and buttons, and the piano's keys and the
// missing key lying about the hall.
void AddBoardHallArt(SpriteSheet& sheet);

} // namespace content::art
