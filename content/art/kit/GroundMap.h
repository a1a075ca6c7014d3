#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"
#include <cstdint>
#include <string>
#include <vector>

namespace content::art {

// A scene's ground written as text, one character per cell of a world unit, the top row first:
//   '.' grass    ',' grass in flower   '=' path    ':' sand    'o' cobbles    '_' floor
//   '~' water    'T' forest            '#' wall    ' ' nothing
//   't' an oak, 'p' a pine, 'a' a fruit or autumn tree, 'b' a bush, 'r' a rock, each on grass
//   '^' the upper part of a wall's face and '+' a wall's top, drawn above a wall, out of reach
//   '*' snow       'R' rock (a cliff)    '-' cave floor    'm' mud    'J' jungle
//   'k' a cactus and 'P' a palm on sand, 'j' a jungle plant on grass, 's' a snowy pine on snow,
//   'x' a stalagmite on the cave floor
// Water, forest, walls and what stands on the grass block the way: the builder gives them colliders,
// so the drawn place and where one can walk always agree.
struct GroundMap {
    std::vector<std::string> rows;
    engine::Vector2 origin; // the centre of the bottom-left cell
    std::uint32_t seed = 0; // varies the small things on the grass

    int Columns() const;
    int Rows() const { return static_cast<int>(rows.size()); }
    // The cell of a column and a row counted from the top; ' ' outside.
    char Cell(int column, int rowFromTop) const;
    // The cell under a world point; ' ' outside.
    char At(engine::Vector2 world) const;
    engine::Vector2 CellCentre(int column, int rowFromTop) const;

    static bool Blocks(char cell);
    // Ground one can stand on: not blocked by the cell itself (what stands on grass has a collider
    // of its own, which the navigation cuts out).
    static bool Walkable(char cell);
};

// The ground's root object in a scene: its tile map, its navigation surface over the walkable cells,
// and under it the colliders and the trees, bushes and rocks the map places.
inline constexpr const char* GroundObjectName = "Ground";
engine::Object& BuildGround(engine::Scene& scene, const GroundMap& map);

} // namespace content::art
