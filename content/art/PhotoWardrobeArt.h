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
// The layers over Zad's frames for outfits 1 on and eyes 1 on (HeroLayerName gives their names):
// outfit 0 and eyes 0 are what his frames already wear.
inline constexpr const char* ZadTorsoLayer = "Torso";
inline constexpr const char* ZadBootsLayer = "Boots";
inline constexpr const char* ZadEyesLayer = "Eyes";

} // namespace content::art
