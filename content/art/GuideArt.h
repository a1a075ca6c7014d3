#pragma once
#include "content/art/CharacterArt.h"

namespace content::art {

class SpriteSheet;

inline constexpr const char* GuideName = "Coronya";
inline constexpr const char* WaterfallDryArt = "Waterfall.Dry";
inline constexpr const char* WaterfallFlowArt = "Waterfall.Flow"; // frames ".0" to ".2"
inline constexpr int WaterfallFrames = 3;
inline constexpr const char* WaterfallRocksArt = "Waterfall.Rocks"; // ".Whole", ".Cracked", ".Broken"

// The guide: a grey cat in a night-blue cloak with rune-lit trim.
const CharacterLook& GuideLook();

// The guide's frames and portrait, and the mountain waterfall with the rocks that block it.
void AddGuideArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet);

} // namespace content::art
