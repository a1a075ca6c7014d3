#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include <map>
#include <memory>
#include <utility>

namespace engine {

class Sprite;

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr auto operator<=>(const Vector3Int&) const = default;
};

// A grid of sprites in its object's space, tinted as a whole.
class Tilemap final : public Component {
public:
    Color color = Color::White();
    Vector3 cellSize{1.0f, 1.0f, 0.0f};

    void SetTile(Vector3Int cell, std::shared_ptr<Sprite> tile);
    std::shared_ptr<Sprite> GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return tiles.count(cell) != 0; }
    int TileCount() const { return static_cast<int>(tiles.size()); }
    void ClearAllTiles() { tiles.clear(); }
    // Every set cell with its sprite, in cell order.
    const std::map<Vector3Int, std::shared_ptr<Sprite>>& Tiles() const { return tiles; }

    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    // The used cells' min and max corners, in world space; false when empty.
    bool CellBounds(Vector3& min, Vector3& max) const;

private:
    std::map<Vector3Int, std::shared_ptr<Sprite>> tiles;
};

} // namespace engine
