#pragma once
#include "content/art/CharacterArt.h"
#include <vector>

namespace content::art {

class SpriteSheet;

inline constexpr const char* CampFireUnlitArt = "CampFire.Unlit";
inline constexpr const char* CampFireLitArt = "CampFire.Lit"; // frames ".0" to ".2"
inline constexpr int CampFireFrames = 3;
inline constexpr const char* CampTentArt = "CampTent";

// The companions who wait at the camp, in the order of their ids.
const std::vector<CharacterLook>& CompanionLooks();

// The companions' frames (a villager's set each) on the character sheet, their portraits on the
// interface's and the camp's props on the world's.
void AddCompanionArt(SpriteSheet& characters, SpriteSheet& world, SpriteSheet& interfaceSheet);

} // namespace content::art
