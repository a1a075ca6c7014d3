#pragma once
#include "content/art/kit/PixelCanvas.h"
#include <string>

namespace content::art {

// The kinds of ground a scene's tile map is made of.
enum class Ground {
    Grass,
    Path,
    Sand,
    Water,
    Canopy,
    Cobble,
    Floor,
    WallTop,
    WallFace,
    Snow,
    Rock,
    CaveFloor,
    Mud,
    Jungle,
};
// Grounds that cover their whole cell, whatever lies beside them: nothing shows at their edges.
bool CoversCell(Ground ground);

// Which neighbours a tile has, as bits: north, east, south, west.
inline constexpr int North = 1, East = 2, South = 4, West = 8;

// Small things drawn into a grass tile.
enum class GroundDetail { None, Flowers, Tuft, Pebbles, Mushrooms };

// One ground tile, 20 pixels square. `joined` holds the neighbours of the same kind (for grass:
// the neighbours that cast a shadow on it); the cell picks the part of the material's seamless
// pattern, so neighbouring tiles meet without a seam and the ground does not repeat every tile.
struct TileKey {
    Ground ground = Ground::Grass;
    int joined = 0;
    int cellX = 0;
    int cellY = 0;
    GroundDetail detail = GroundDetail::None;
};

inline constexpr int TileSize = 20;
// The patterns repeat every this many cells; the forest's crowns, big as they are, over more.
inline constexpr int PatternCells = 4;
inline constexpr int CanopyPatternCells = 8;
int PatternCellsOf(Ground ground);

PixelCanvas DrawTile(const TileKey& key);
// A name unique to what the tile looks like: tiles of equal names are drawn alike.
std::string TileName(const TileKey& key);
const char* GroundName(Ground ground);

} // namespace content::art
