#pragma once

namespace content::art {

class SpriteSheet;

// Item icons, "Item.<name>": shown in the bag, over the hero's head and as pickups lying in the world.
void AddItemArt(SpriteSheet& sheet);

inline constexpr int IconSize = 24;

} // namespace content::art
