#pragma once
#include "content/art/CharacterArt.h"

namespace content::art {

class SpriteSheet;

inline constexpr const char* PlatypusName = "Platypus";
inline constexpr const char* MouseName = "Mouse";
inline constexpr const char* FountainArt = "Fountain";
inline constexpr const char* FountainStarArt = "Fountain.Star";

const CharacterLook& PlatypusLook();
const CharacterLook& MouseLook();

// The platypus and the mouse (a villager's frames and a portrait each), the village fountain and the
// star it gives.
void AddVillageScenesArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet);

} // namespace content::art
