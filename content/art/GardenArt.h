#pragma once

namespace content::art {

class SpriteSheet;

// The garden: the tilled plot, its spots and holes, the cursor, the bubbles of a plant, the growth
// pictures of the sunflower and of the tulip's two colours (levels 0 to 3, the pivot at the foot), and
// their items: seeds, the cut flowers and the potted plants.
void AddGardenArt(SpriteSheet& sheet);

inline constexpr const char* GardenPlotArt = "Garden.Plot";
inline constexpr const char* GardenSpotArt = "Garden.Spot";
inline constexpr const char* GardenHoleArt = "Garden.Hole";
inline constexpr const char* GardenCursorArt = "Garden.Cursor";
inline constexpr const char* GardenWaterBubbleArt = "Garden.Bubble.Water";
inline constexpr const char* GardenDotsBubbleArt = "Garden.Bubble.Dots";
inline constexpr const char* SunflowerPhaseArt = "Garden.Sunflower."; // + level
inline constexpr const char* TulipRedPhaseArt = "Garden.Tulip.Red.";
inline constexpr const char* TulipWhitePhaseArt = "Garden.Tulip.White.";

} // namespace content::art
