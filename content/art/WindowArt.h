#pragma once

namespace content::art {

class SpriteSheet;

// The windows' wooden frames: a panel with a parchment inside, an item cell, the selection box
// over a cell, and the quest markers villagers show over their heads (regular, gold and silver).
void AddWindowArt(SpriteSheet& sheet);

inline constexpr int PanelWidth = 120;
inline constexpr int PanelHeight = 48;
inline constexpr int CellPixels = 24;

} // namespace content::art
