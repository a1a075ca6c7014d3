#include "content/art/kit/GroundMap.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundLayout.h"
#include "content/art/kit/Noise.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "world/scenery/DepthSort.h"
#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

bool Standing(char cell) {
    return cell == 't' || cell == 'p' || cell == 'a' || cell == 'b' || cell == 'r' || cell == 'k' ||
           cell == 'P' || cell == 'j' || cell == 's' || cell == 'x';
}

// The ground drawn under a cell: what stands on grass is drawn on grass.
Ground GroundOf(char cell) {
    switch (cell) {
    case '=':
        return Ground::Path;
    case ':':
        return Ground::Sand;
    case 'o':
        return Ground::Cobble;
    case '_':
        return Ground::Floor;
    case '~':
        return Ground::Water;
    case 'T':
        return Ground::Canopy;
    case '#':
    case '+':
        return Ground::WallTop;
    case '^':
        return Ground::WallFace;
    case '*':
    case 's':
        return Ground::Snow;
    case 'R':
        return Ground::Rock;
    case '-':
    case 'x':
        return Ground::CaveFloor;
    case 'm':
        return Ground::Mud;
    case 'J':
        return Ground::Jungle;
    case 'k':
    case 'P':
        return Ground::Sand;
    default:
        return Ground::Grass;
    }
}

// Whether a neighbour joins a tile of this ground (no edge drawn between them).
bool Joins(Ground ground, char neighbour) {
    if (neighbour == ' ') return ground != Ground::WallTop;
    const Ground other = GroundOf(neighbour);
    // A cliff stands over whatever lies beside it.
    if (other == Ground::Rock && ground != Ground::Rock) return true;
    if (ground == Ground::Sand) return other == Ground::Sand || other == Ground::Water;
    if (ground == Ground::WallTop) return other == Ground::WallTop || other == Ground::WallFace;
    return other == ground;
}

GroundDetail DetailOf(char cell, int column, int row, std::uint32_t seed) {
    const int roll = static_cast<int>(Hash(column, row, seed ^ 0x5bd1e995u) % 100u);
    if (cell == ',')
        return roll < 45 ? GroundDetail::Flowers : (roll < 60 ? GroundDetail::Tuft : GroundDetail::None);
    if (cell != '.') return GroundDetail::None;
    if (roll < 4) return GroundDetail::Flowers;
    if (roll < 9) return GroundDetail::Tuft;
    if (roll < 11) return GroundDetail::Pebbles;
    if (roll < 12) return GroundDetail::Mushrooms;
    return GroundDetail::None;
}

struct Standee {
    const char* art;
    engine::Vector2 collider; // at the foot
    float footOffset;         // the sprite's pivot lies this far below the cell's centre
    float feet;               // and the feet this far below the pivot
};

Standee StandeeOf(char cell, int column, int row, std::uint32_t seed) {
    const std::uint32_t pick = Hash(column, row, seed + 77u) % 4u;
    switch (cell) {
    case 't':
        return {
            pick == 0 ? "Tree.Oak.Dark" : (pick == 1 ? "Tree.Round" : "Tree.Oak"), {0.7f, 0.5f}, 0.2f, 0.0f};
    case 'p':
        return {"Tree.Pine", {0.6f, 0.5f}, 0.2f, 0.0f};
    case 'a':
        return {pick < 2 ? "Tree.Fruit" : "Tree.Autumn", {0.6f, 0.5f}, 0.2f, 0.0f};
    case 'b':
        return {"Bush.Plain", {1.0f, 0.6f}, -0.25f, 0.4f};
    case 'k':
        return {pick < 2 ? "Cactus.Tall" : "Cactus.Round", {0.5f, 0.4f}, 0.2f, 0.0f};
    case 'P':
        return {"Tree.Palm", {0.5f, 0.4f}, 0.2f, 0.0f};
    case 'j':
        return {pick < 2 ? "Plant.Fern" : "Plant.BigLeaf", {0.8f, 0.5f}, 0.2f, 0.0f};
    case 's':
        return {"Tree.Pine.Snow", {0.6f, 0.5f}, 0.2f, 0.0f};
    case 'x':
        return {"Stalagmite", {0.7f, 0.5f}, 0.2f, 0.0f};
    default:
        return {"Rock.Full", {1.2f, 0.7f}, 0.3f, 0.0f};
    }
}

void AddStandee(engine::Object& root, const GroundMap& map, int column, int row) {
    const char cell = map.Cell(column, row);
    const Standee s = StandeeOf(cell, column, row, map.seed);
    engine::Object& thing =
        root.CreateChild(std::string(s.art) + "_" + std::to_string(column) + "_" + std::to_string(row));
    // A little off the grid, so rows of trees do not stand like soldiers; the collider stays on the cell.
    const float jitter = (static_cast<float>(Hash8(column, row, map.seed + 5u)) / 255.0f - 0.5f) * 0.4f;
    const engine::Vector2 centre = map.CellCentre(column, row);
    thing.transform.SetPosition({centre.x + jitter, centre.y - s.footOffset, 0.0f});
    engine::SpriteRenderer& look = thing.AddComponent<engine::SpriteRenderer>();
    look.sprite = Art(s.art);
    look.flipX = (Hash8(column, row, map.seed + 9u) & 1) != 0;
    thing.AddComponent<DepthSort>().footOffset = s.feet;
    engine::BoxCollider2D& foot = thing.AddComponent<engine::BoxCollider2D>();
    foot.size = s.collider;
    foot.offset = {-jitter, s.footOffset};
}

// A rectangle of cells, in columns x0..x1 and rows top..bottom.
struct CellBlock {
    int x0, x1, top, bottom;
};

// The cells `in` picks merged into as few rectangles as it takes: runs along rows, stacked where
// they match the run above.
template <class In> std::vector<CellBlock> MergeCells(const GroundMap& map, In in) {
    std::vector<CellBlock> open, done;
    for (int row = 0; row < map.Rows(); ++row) {
        std::vector<CellBlock> runs;
        for (int x = 0; x < map.Columns();) {
            if (!in(x, row)) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < map.Columns() && in(end + 1, row))
                ++end;
            runs.push_back({x, end, row, row});
            x = end + 1;
        }
        std::vector<CellBlock> next;
        for (CellBlock& r : runs) {
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const CellBlock& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
            if (same != open.end()) {
                same->bottom = row;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back(r);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// Blocking cells merged into as few boxes as it takes; what stands on a cell has its own collider.
void AddColliders(engine::Object& root, const GroundMap& map) {
    const std::vector<CellBlock> done = MergeCells(map, [&map](int column, int row) {
        const char c = map.Cell(column, row);
        return GroundMap::Blocks(c) && !Standing(c);
    });
    if (done.empty()) return;
    engine::Object& walls = root.CreateChild("GroundColliders");
    walls.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    for (const CellBlock& r : done) {
        engine::BoxCollider2D& box = walls.AddComponent<engine::BoxCollider2D>();
        const engine::Vector2 a = map.CellCentre(r.x0, r.top), b = map.CellCentre(r.x1, r.bottom);
        box.size = {static_cast<float>(r.x1 - r.x0 + 1), static_cast<float>(r.bottom - r.top + 1)};
        box.offset = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    }
}

// Walkable cells merged into rectangles the same way, touching ones overlapping by a hair so that
// the bake joins them; what stands on the grass is cut out again by its collider.
void AddNavSurface(engine::Object& root, const GroundMap& map) {
    const std::vector<CellBlock> done =
        MergeCells(map, [&map](int column, int row) { return GroundMap::Walkable(map.Cell(column, row)); });
    if (done.empty()) return;
    engine::NavMeshSurface& surface = root.AddComponent<engine::NavMeshSurface>();
    // Every solid thing the scene puts on the ground (trees, walls, houses, furniture) keeps walkers off.
    surface.obstacleLayers = ~0;
    constexpr float Seam = 0.01f;
    for (const CellBlock& r : done) {
        const engine::Vector2 a = map.CellCentre(r.x0, r.top), b = map.CellCentre(r.x1, r.bottom);
        surface.polygons.push_back({{a.x - 0.5f - Seam, b.y - 0.5f - Seam},
                                    {b.x + 0.5f + Seam, b.y - 0.5f - Seam},
                                    {b.x + 0.5f + Seam, a.y + 0.5f + Seam},
                                    {a.x - 0.5f - Seam, a.y + 0.5f + Seam}});
    }
    surface.BuildNavMesh();
}

} // namespace

int GroundMap::Columns() const {
    size_t widest = 0;
    for (const std::string& row : rows)
        widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

char GroundMap::Cell(int column, int rowFromTop) const {
    if (rowFromTop < 0 || rowFromTop >= Rows() || column < 0) return ' ';
    const std::string& row = rows[static_cast<size_t>(rowFromTop)];
    return column < static_cast<int>(row.size()) ? row[static_cast<size_t>(column)] : ' ';
}

char GroundMap::At(engine::Vector2 world) const {
    const int column = static_cast<int>(std::floor(world.x - origin.x + 0.5f));
    const int fromBottom = static_cast<int>(std::floor(world.y - origin.y + 0.5f));
    return Cell(column, Rows() - 1 - fromBottom);
}

engine::Vector2 GroundMap::CellCentre(int column, int rowFromTop) const {
    return {origin.x + static_cast<float>(column), origin.y + static_cast<float>(Rows() - 1 - rowFromTop)};
}

bool GroundMap::Blocks(char cell) {
    return cell == '~' || cell == 'T' || cell == '#' || cell == 'R' || cell == 'J' || Standing(cell);
}

bool GroundMap::Walkable(char cell) {
    return cell != ' ' && cell != '~' && cell != 'T' && cell != '#' && cell != '^' && cell != '+';
}

engine::Object& BuildGround(engine::Scene& scene, const GroundMap& map) {
    engine::Object& root = scene.CreateObject(GroundObjectName);
    root.AddComponent<GroundLayout>().map = map;
    engine::Object& tiles = root.CreateChild("GroundTiles");
    // Cell (i, j) spans [i, i + 1) in the map's space, so the map sits half a cell down and left.
    tiles.transform.SetPosition({map.origin.x - 0.5f, map.origin.y - 0.5f, 0.0f});
    engine::Tilemap& tilemap = tiles.AddComponent<engine::Tilemap>();
    engine::TilemapRenderer& renderer = tiles.AddComponent<engine::TilemapRenderer>();
    renderer.sortingLayerName = "Ground";
    ArtLibrary& art = ArtLibrary::Shared();
    for (int row = 0; row < map.Rows(); ++row)
        for (int column = 0; column < map.Columns(); ++column) {
            const char cell = map.Cell(column, row);
            if (cell == ' ') continue;
            TileKey key;
            key.ground = GroundOf(cell);
            key.cellX = column;
            key.cellY = map.Rows() - 1 - row;
            const char n = map.Cell(column, row - 1), e = map.Cell(column + 1, row),
                       s = map.Cell(column, row + 1), w = map.Cell(column - 1, row);
            if (key.ground == Ground::Grass) {
                // Tree crowns shade the grass beside them.
                auto tall = [](char c) { return c == 'T' || c == 'J'; };
                key.joined = (tall(n) ? North : 0) | (tall(e) ? East : 0) | (tall(w) ? West : 0);
                key.detail = DetailOf(cell, column, row, map.seed);
            } else if (key.ground == Ground::WallTop && cell == '#' && s != '#' && s != ' ') {
                // A wall with the room before it shows its face; the face goes on up where '^' is.
                key.ground = Ground::WallFace;
                key.joined = n == '^' ? North : 0;
            } else if (key.ground == Ground::WallFace) {
                key.joined = South;
            } else {
                key.joined = (Joins(key.ground, n) ? North : 0) | (Joins(key.ground, e) ? East : 0) |
                             (Joins(key.ground, s) ? South : 0) | (Joins(key.ground, w) ? West : 0);
            }
            tilemap.SetTile({column, key.cellY, 0}, art.Tile(key));
            if (Standing(cell)) AddStandee(root, map, column, row);
        }
    AddColliders(root, map);
    AddNavSurface(root, map);
    return root;
}

} // namespace content::art
