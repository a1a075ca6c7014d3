/*
 * Gives the renderer its tilemap's cell bounds, or the base class's bounds when there is no map or
 * CellBounds fails.
 */
#include "engine/render/TilemapRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Tilemap.h"

namespace engine {

Bounds TilemapRenderer::WorldBounds() const {
    Vector3 lo, hi;
    if (const Tilemap* map = GetComponent<Tilemap>(); map && map->CellBounds(lo, hi))
        return Bounds::FromMinMax(lo, hi);
    return Renderer::WorldBounds();
}

} // namespace engine
