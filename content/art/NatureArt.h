#pragma once

namespace content::art {

class SpriteSheet;

// Trees (standing, worked, falling, stumps; oaks, pines and round trees), rocks in three states,
// bushes with and without berries, berries and flowers.
void AddNatureArt(SpriteSheet& sheet);

inline constexpr int TreeFallFrames = 3;

} // namespace content::art
