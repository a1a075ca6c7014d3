/*
 * Keeps a sparse grid of sprites in an ordered map and converts between cells and world positions
 * through the object's transform. Cell (0, 0) has its lower corner at the local origin.
 */
#include "engine/render/Tilemap.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include <algorithm>
#include <cmath>

namespace engine {

// A null tile removes the cell, so the map holds no null sprites and HasTile and TileCount can go
// by its keys alone.
void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<Sprite> tile) {
    if (tile)
        tiles[cell] = std::move(tile);
    else
        tiles.erase(cell);
}

std::shared_ptr<Sprite> Tilemap::GetTile(Vector3Int cell) const {
    auto it = tiles.find(cell);
    return it == tiles.end() ? nullptr : it->second;
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    // The half step reaches the middle: at size 1, cell (2, -1) has its centre at local (2.5,
    // -0.5). The cell's z plays no part.
    Vector3 local{(static_cast<float>(cell.x) + 0.5f) * cellSize.x,
                  (static_cast<float>(cell.y) + 0.5f) * cellSize.y, 0.0f};
    return GetTransform().TransformPoint(local);
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(world);
    // floor rather than a plain cast, which would put -0.5 in cell 0 instead of -1. A zero cell
    // size gives 0 instead of dividing by it.
    auto axis = [](float v, float size) { return size != 0.0f ? static_cast<int>(std::floor(v / size)) : 0; };
    return {axis(local.x, cellSize.x), axis(local.y, cellSize.y), 0};
}

bool Tilemap::CellBounds(Vector3& min, Vector3& max) const {
    // min and max are left untouched in this case.
    if (tiles.empty()) return false;
    bool first = true;
    for (const auto& [cell, sprite] : tiles) {
        Vector3 c = GetCellCenterWorld(cell);
        Vector3 half{cellSize.x * 0.5f, cellSize.y * 0.5f, 0.0f};
        Vector3 lo = c - half, hi = c + half;
        // The first cell seeds the box, so whatever the caller had in min and max cannot stretch
        // it.
        if (first) {
            min = lo;
            max = hi;
            first = false;
            continue;
        }
        min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
        max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
    }
    return true;
}

} // namespace engine
