#pragma once

namespace content::art {

class SpriteSheet;

// The pieces of the tower's first walk-in rooms: the crow's red and green floors with their painted
// eyes, barriers and colour plates, the cat and crow statues, the owl room's firefly lanterns and
// Zad's fairies, the pig's pen and the speech pictures.
void AddCloneRoomsArt(SpriteSheet& sheet);

} // namespace content::art
