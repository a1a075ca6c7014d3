#pragma once

namespace content::art {

class SpriteSheet;

// What the overworld's zones stand full of: cactuses, palms, jungle plants, snowy pines and
// stalagmites; the tumbleweed, the beach statue and the boat; the tower, torches, levers, the song
// statue, the offering altar, the thirsty plant, the bridge, doors, stairs, ledges, the pictures of
// the relaxation views and the travel window's pictures of its stops ("View.Travel.N", by stop).
void AddZoneArt(SpriteSheet& sheet);

inline constexpr int BeachStatueFrames = 3;
inline constexpr int TorchFlameFrames = 3;
inline constexpr int TravelViews = 8;

} // namespace content::art
