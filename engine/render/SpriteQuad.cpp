/*
 * Turns a sprite renderer into a screen parallelogram by placing three image corners around the
 * pivot, applying flips, and projecting them through the object's matrix and the camera.
 */
#include "engine/render/SpriteQuad.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteQuad SpriteQuad::Of(const SpriteRenderer& renderer, const Camera& camera) {
    // The empty quad has zero edges, so Scan visits nothing.
    if (!renderer.sprite) return {};
    const Sprite& sprite = *renderer.sprite;
    const Vector2 full = renderer.drawMode == SpriteDrawMode::Simple ? sprite.Size() : renderer.size;
    // The image's corners around the pivot; a flip mirrors the image about the pivot.
    Vector2 corner{-sprite.pivot.x * full.x, -sprite.pivot.y * full.y};
    // A flip negates both the corner and its edge: width 4 with pivot 0.25 runs from -1 to 3,
    // flipped from 1 to -3, so u still starts at the image's own left side.
    Vector2 right{full.x, 0.0f};
    Vector2 top{0.0f, full.y};
    if (renderer.flipX) {
        corner.x = -corner.x;
        right.x = -right.x;
    }
    if (renderer.flipY) {
        corner.y = -corner.y;
        top.y = -top.y;
    }
    const Matrix4x4 m = renderer.GetTransform().LocalToWorldMatrix();
    auto screen = [&](Vector2 local) {
        const Vector3 p = camera.WorldToScreenPoint(m.MultiplyPoint(Vector3{local.x, local.y, 0.0f}));
        return Vector2{p.x, p.y};
    };
    const Vector2 o = screen(corner);
    return {o, screen(corner + right) - o, screen(corner + top) - o};
}

} // namespace engine
