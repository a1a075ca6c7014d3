#pragma once

namespace content::art {

class SpriteSheet;

// The dog's things about the village: its bone, the pennant on its door, the square's notice board
// and the drawing pinned there.
inline constexpr const char* DogBoneArt = "DogBone";
inline constexpr const char* DogPennantArt = "DogPennant";
inline constexpr int DogPennantFrames = 3;
inline constexpr const char* NoticeBoardArt = "NoticeBoard";
inline constexpr const char* DogDrawingArt = "Drawing.DogAndBone";
void AddVillageDayArt(SpriteSheet& sheet);

} // namespace content::art
