#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// An image region drawn by sprite renderers: its rect in pixels, a pivot in 0..1 of the rect,
// pixels per unit, the border of nine-slicing and, optionally, its pixels and physics outline.
class Sprite final : public Resource {
public:
    Rect rect{0, 0, 100, 100};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;                                 // left, bottom, right, top in pixels
    std::shared_ptr<Texture2D> texture;             // optional; the headless backend draws a flat colour
    std::vector<std::vector<Vector2>> physicsShape; // outlines in units around the pivot

    static std::shared_ptr<Sprite> Create(std::string spriteName, float widthPixels, float heightPixels,
                                          float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    // A sprite over a texture's rect, as game code makes from a photo.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    // Size in world units at scale 1; a bad pixels-per-unit counts as 100.
    Vector2 Size() const;
    // Local rect in units relative to the pivot.
    Vector2 LocalMin() const;
};

} // namespace engine
