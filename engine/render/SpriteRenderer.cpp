/*
 * Works out a sprite's mirroring and its world box, using the same pivot, size and flip rules as
 * SpriteQuad::Of.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include <utility>

namespace engine {

// Two mirrorings cancel out, hence the inequality.
bool SpriteRenderer::IsDrawnMirrored() const {
    return flipX != GetTransform().IsMirrored();
}

Bounds SpriteRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    if (!sprite) return Bounds(t.Position(), Vector3{});
    Vector2 full = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
    Vector2 lo{-sprite->pivot.x * full.x, -sprite->pivot.y * full.y};
    Vector2 hi{lo.x + full.x, lo.y + full.y};
    // A flip mirrors the image about its pivot.
    if (flipX) lo.x = -std::exchange(hi.x, -lo.x);
    // exchange stores the new hi and returns the old one, so lo -1 and hi 3 become lo -3 and hi 1,
    // still in order.
    if (flipY) lo.y = -std::exchange(hi.y, -lo.y);
    Matrix4x4 m = t.LocalToWorldMatrix();
    // After a rotation any corner can be the outermost, so all four go in.
    Vector3 first = m.MultiplyPoint(Vector3{lo.x, lo.y, 0.0f});
    Bounds b(first, Vector3{});
    b.Encapsulate(m.MultiplyPoint(Vector3{hi.x, lo.y, 0.0f}));
    b.Encapsulate(m.MultiplyPoint(Vector3{lo.x, hi.y, 0.0f}));
    b.Encapsulate(m.MultiplyPoint(Vector3{hi.x, hi.y, 0.0f}));
    return b;
}

} // namespace engine
