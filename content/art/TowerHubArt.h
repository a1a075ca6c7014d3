#pragma once

namespace content::art {

class SpriteSheet;

// The tower hub's pieces: the floor portal, the statue with the villagers trapped in it (whole and
// broken), the item and ticket pedestals, the heart door, the stairs between floors and the carpet.
void AddTowerHubArt(SpriteSheet& sheet);

} // namespace content::art
