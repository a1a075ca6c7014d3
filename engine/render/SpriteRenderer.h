#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include <memory>

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite at its object's place, tinted by a colour whose alpha fades it.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.0f, 1.0f}; // in units; drawn in the sliced and tiled modes
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // True when the image shows mirrored on screen: the flag and the hierarchy's mirroring compose.
    bool IsDrawnMirrored() const;
    Bounds WorldBounds() const override;
};

} // namespace engine
