/*
 * Builds a photo on the CPU by filling it with the camera's background colour and painting the
 * renderers over it in the order the render system gives. Develop works out which piece of the
 * world each photo pixel covers. Tile maps are looked up pixel by pixel through PaintTiles, while
 * sprites are scanned through their projected quad. Both paths sample the picture, multiply by
 * tint and end in Blend, so a later renderer covers an earlier one.
 */
#include "activities/photo/PhotoDeveloper.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include <algorithm>
#include <cmath>

namespace {

engine::Color Multiply(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Mixes by the colour's alpha and writes an opaque pixel: white at alpha 0.25 over black gives
// 0.25 grey. Zero alpha leaves the photo as it was.
void Blend(engine::Texture2D& photo, int x, int y, engine::Color c) {
    if (c.a <= 0.0f) return;
    const engine::Color under = photo.GetPixel(x, y);
    const float a = std::min(c.a, 1.0f);
    photo.SetPixel(
        x, y, {c.r * a + under.r * (1 - a), c.g * a + under.g * (1 - a), c.b * a + under.b * (1 - a), 1.0f});
}

// The sprite's pixel at u, v across and up its rect; clear without pixels.
engine::Color Sample(const engine::Sprite& sprite, float u, float v) {
    if (!sprite.texture) return engine::Color::Clear();
    // Stopping at 0.999 keeps u = 1 inside the rect, away from a neighbouring picture on the same
    // texture. A rect at x 32 and 16 wide ends at 47.98, which is column 47.
    const int x =
        static_cast<int>(std::floor(sprite.rect.x + std::clamp(u, 0.0f, 0.999f) * sprite.rect.width));
    const int y =
        static_cast<int>(std::floor(sprite.rect.y + std::clamp(v, 0.0f, 0.999f) * sprite.rect.height));
    return sprite.texture->GetPixel(x, y);
}

void PaintTiles(const engine::Tilemap& map, engine::Color tint, engine::Vector2 low, engine::Vector2 unit,
                engine::Texture2D& photo) {
    const int w = photo.Width(), h = photo.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half steps aim at the pixel's centre. With low.x -4 and unit.x 2, pixel 0 looks
            // at world x -3.
            const engine::Vector3 world{low.x + (static_cast<float>(x) + 0.5f) * unit.x,
                                        low.y + (static_cast<float>(y) + 0.5f) * unit.y, 0.0f};
            const engine::Vector3Int cell = map.WorldToCell(world);
            const std::shared_ptr<engine::Sprite> tile = map.GetTile(cell);
            if (!tile) continue;
            const engine::Vector3 centre = map.GetCellCenterWorld(cell);
            const engine::Vector2 size = tile->Size();
            if (size.x <= 0.0f || size.y <= 0.0f) continue;
            // The tile's centre maps to 0.5, so a point 0.25 right of it on a tile 1 wide gives
            // 0.75.
            const float u = (world.x - centre.x) / size.x + 0.5f;
            const float v = (world.y - centre.y) / size.y + 0.5f;
            Blend(photo, x, y, Multiply(Sample(*tile, u, v), Multiply(map.color, tint)));
        }
}

} // namespace

void PhotoDeveloper::Develop(engine::Camera& camera, engine::Texture2D& photo) {
    const int w = photo.Width(), h = photo.Height();
    if (w <= 0 || h <= 0) return;
    photo.Fill(camera.backgroundColor);
    const engine::Vector3 at = camera.GetObject().transform.Position();
    const float halfHeight = camera.orthographicSize;
    // The width follows the photo's own proportions, so pixels stay square in world units. A
    // square photo with half height 5 covers 10 by 10 units.
    const float halfWidth = halfHeight * static_cast<float>(w) / static_cast<float>(h);
    const engine::Vector2 low{at.x - halfWidth, at.y - halfHeight};
    const engine::Vector2 unit{2.0f * halfWidth / static_cast<float>(w),
                               2.0f * halfHeight / static_cast<float>(h)};
    engine::RenderSystem& renderer = camera.GetRuntime().GetSystem<engine::RenderSystem>();
    for (engine::Renderer* drawn : renderer.WorldDrawOrder(camera)) {
        if (auto* tiles = dynamic_cast<engine::TilemapRenderer*>(drawn)) {
            if (const engine::Tilemap* map = tiles->GetComponent<engine::Tilemap>())
                PaintTiles(*map, engine::Color::White(), low, unit, photo);
            continue;
        }
        auto* sprite = dynamic_cast<engine::SpriteRenderer*>(drawn);
        if (!sprite || !sprite->sprite) continue;
        const engine::Sprite& picture = *sprite->sprite;
        const engine::Color tint = sprite->color;
        engine::SpriteQuad::Of(*sprite, camera).Scan(w, h, [&](int x, int y, float u, float v) {
            Blend(photo, x, y, Multiply(Sample(picture, u, v), tint));
        });
    }
    photo.Apply();
}
