#pragma once

namespace content::art {

class SpriteSheet;

// The pieces of the tower's movement rooms: the pond's rowing boat, its lilies and the thickets it crashes
// into, the ice room's holes and hidden path, the jump pads, Didi's tiles, the duck maze's shallows,
// its wave and its duckling.
void AddMovementRoomsArt(SpriteSheet& sheet);

} // namespace content::art
