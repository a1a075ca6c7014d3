#pragma once
#include "engine/core/Vector2.h"
#include <algorithm>
#include <cmath>

namespace engine {

class Camera;
class SpriteRenderer;

// Where a sprite renderer's image lands on a camera's screen: a parallelogram in screen pixels
// (bottom-left origin), spanned from the image's bottom-left corner by its bottom and left edges.
// Rotation, scale, flips and the hierarchy's mirroring all end up in the edges, so every painter
// places sprites the same way.
class SpriteQuad {
public:
    // Which pixels a quad covers: those whose centre lies inside (images: sprites laid edge to edge
    // meet without overlapping), or every pixel it touches at all (flat boxes: a sprite smaller than
    // a pixel still shows).
    enum class Coverage { Centres, Touched };

    Vector2 origin; // where the image's bottom-left corner lands
    Vector2 across; // from there to the bottom-right corner
    Vector2 up;     // from there to the top-left corner

    static SpriteQuad Of(const SpriteRenderer& renderer, const Camera& camera);

    // Calls visit(x, y, u, v) for every covered pixel of a width x height screen, with u, v where
    // the pixel's centre falls across and up the image (0 to 1 inside it). A quad folded flat
    // covers nothing.
    template <class Visit>
    void Scan(int width, int height, Visit&& visit, Coverage coverage = Coverage::Centres) const;
};

template <class Visit> void SpriteQuad::Scan(int width, int height, Visit&& visit, Coverage coverage) const {
    const float det = across.x * up.y - across.y * up.x;
    if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;
    const Vector2 corners[3] = {origin + across, origin + up, origin + across + up};
    float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (!std::isfinite(minX + maxX + minY + maxY)) return;
    // Edges that only graze a pixel by rounding (a turn of exactly 90 degrees is not exact in
    // floats) do not touch it.
    const float graze = coverage == Coverage::Touched ? 1e-3f : 0.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(minX + graze, -1.0f))));
    const int x1 =
        std::min(width, static_cast<int>(std::ceil(std::min(maxX - graze, static_cast<float>(width)))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(minY + graze, -1.0f))));
    const int y1 =
        std::min(height, static_cast<int>(std::ceil(std::min(maxY - graze, static_cast<float>(height)))));
    // u and v change by a fixed step along a row.
    const float du = up.y / det, dv = -across.y / det;
    // A touched pixel reaches half its own extent, measured in u and v, past its centre; the
    // bounding box already rules out the pixels apart along x and y.
    float reachU = 0.0f, reachV = 0.0f;
    if (coverage == Coverage::Touched) {
        const float upLength = std::sqrt(up.x * up.x + up.y * up.y);
        const float acrossLength = std::sqrt(across.x * across.x + across.y * across.y);
        reachU = (0.5f * (std::fabs(up.y) + std::fabs(up.x)) - graze * upLength) / std::fabs(det);
        reachV = (0.5f * (std::fabs(across.y) + std::fabs(across.x)) - graze * acrossLength) / std::fabs(det);
    }
    const float uLo = -reachU, uHi = 1.0f + reachU, vLo = -reachV, vHi = 1.0f + reachV;
    for (int y = y0; y < y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - origin.y;
        const float dx = static_cast<float>(x0) + 0.5f - origin.x;
        float u = (dx * up.y - dy * up.x) / det;
        float v = (across.x * dy - across.y * dx) / det;
        for (int x = x0; x < x1; ++x, u += du, v += dv)
            if (coverage == Coverage::Centres ? (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
                                              : (u > uLo && u < uHi && v > vLo && v < vHi))
                visit(x, y, u, v);
    }
}

} // namespace engine
