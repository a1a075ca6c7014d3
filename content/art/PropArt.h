#pragma once

namespace content::art {

class SpriteSheet;

// The things that stand about the scenes: the sign, the save stone, the bench, the bed, the lamp,
// the bell, the balloon and its post, the market stall, gate arches and the house's furniture.
void AddPropArt(SpriteSheet& sheet);

inline constexpr int SaveStoneGlowFrames = 3;
inline constexpr int BellSwingFrames = 4;

} // namespace content::art
