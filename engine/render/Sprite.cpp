/*
 * Builds sprites from a pixel rect and turns that rect into world units around the pivot.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string spriteName, float w, float h, float ppu, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(spriteName);
    sprite->rect = {0, 0, std::max(0.0f, w), std::max(0.0f, h)};
    sprite->pixelsPerUnit = ppu;
    sprite->pivot = pivot;
    sprite->physicsShape.push_back({});
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float ppu) {
    auto sprite = Create(texture ? texture->name : std::string(), rect.width, rect.height, ppu, pivot);
    // The overload called above puts the rect at 0, 0, so the place within the texture is set
    // again here.
    sprite->rect = rect;
    sprite->texture = std::move(texture);
    return sprite;
}

Vector2 Sprite::Size() const {
    // Zero, negative and non-finite values would break the division. A 200 x 100 rect at 50 per
    // unit gives 4 x 2, and a centred pivot then puts LocalMin at -2, -1.
    float ppu = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {rect.width / ppu, rect.height / ppu};
}

Vector2 Sprite::LocalMin() const {
    Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y};
}

} // namespace engine
