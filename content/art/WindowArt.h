#pragma once

namespace content::art {

class SpriteSheet;

// The give-item window's pieces: an item cell in a wooden frame and the selection box over a cell;
// and the quest markers villagers show over their heads (regular, gold and silver).
void AddWindowArt(SpriteSheet& sheet);

inline constexpr int CellPixels = 24;

} // namespace content::art
