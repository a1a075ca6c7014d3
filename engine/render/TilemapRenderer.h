#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the tile map on its object; its overrides (property block) tint just this map.
class TilemapRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
};

} // namespace engine
