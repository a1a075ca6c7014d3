#pragma once

namespace content::art {

class SpriteSheet;

// The alchemist's room: the boards' brick backdrop, the copper pipe pieces, spout and outlet, the
// water drop, the flask (its glass back and front, the potion that rises in it and the shelf it
// stands on), the valve, the pedestal's emblem, the recipe stand, the potion gutter and the plank
// walkway over it.
void AddPotionArt(SpriteSheet& sheet);

} // namespace content::art
