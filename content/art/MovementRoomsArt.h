#pragma once

namespace content::art {

class SpriteSheet;

// The pieces of the tower's movement rooms: the pond's rowing boat, its lilies and the thickets it crashes
// into.
void AddMovementRoomsArt(SpriteSheet& sheet);

} // namespace content::art
