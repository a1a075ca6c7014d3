#pragma once

namespace content::art {

class SpriteSheet;

// The pieces of the tower's remaining walk-in rooms: the change-direction tiles, rails, token and
// goal, and the finished room's mosaic, banners and pillars.
void AddWalkInRoomsArt(SpriteSheet& sheet);

} // namespace content::art
