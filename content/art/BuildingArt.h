#pragma once

namespace content::art {

class SpriteSheet;

// Houses seen from the front and a little above, their doors, and the walls of the rooms inside.
void AddBuildingArt(SpriteSheet& sheet);

// A house sprite's doorway is this wide and tall, centred on its pivot and standing on it.
inline constexpr int DoorwayWidth = 16;
inline constexpr int DoorwayHeight = 28;

} // namespace content::art
