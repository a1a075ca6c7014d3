#pragma once

namespace content::art {

class SpriteSheet;

// Fishing: the fish and the toy frog as bag icons, the rod held in the hand, the hook floating and
// under water, the splash ring, and the small fish shapes that swim in the lake.
void AddFishingArt(SpriteSheet& sheet);

} // namespace content::art
