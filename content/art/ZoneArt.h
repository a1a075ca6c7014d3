#pragma once

namespace content::art {

class SpriteSheet;

// What the overworld's zones stand full of: cactuses, palms, jungle plants, snowy pines and
// stalagmites; the tumbleweed, the beach statue and the boat; the tower, torches, levers, the song
// statue, the offering altar, the thirsty plant, the bridge, doors, stairs, ledges and the pictures of
// the relaxation views.
void AddZoneArt(SpriteSheet& sheet);

inline constexpr int BeachStatueFrames = 3;
inline constexpr int TorchFlameFrames = 3;

} // namespace content::art
