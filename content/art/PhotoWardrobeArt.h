#pragma once

namespace content::art {

class SpriteSheet;

// The photo camera's viewfinder frame and the village statue it photographs; the wardrobe mirror
// of Zad's house and the outfit pieces laid over Zad and his companion: per outfit n a torso
// (front and back), boots, a hat (front and back) and glasses, named "ZadClothing/<Part>.<n>",
// the eyes, and the companion's "CompanionClothing/<Part>.<n>".
void AddPhotoWardrobeArt(SpriteSheet& sheet);

// How many outfits the art draws for Zad and for the companion.
inline constexpr int ZadOutfitCount = 4;
inline constexpr int CompanionOutfitCount = 2;
inline constexpr int ZadEyeCount = 2;

} // namespace content::art
