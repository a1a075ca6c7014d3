/*
 * Builds a capsule from two end circles and a rectangle between them, or from one circle when the
 * size is no longer than it is wide.
 */
#include "engine/physics/CapsuleCollider2D.h"
#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::BuildParts(std::vector<Part>& out) const {
    const bool vertical = direction == Direction::Vertical;
    const float across = std::fabs(vertical ? size.Get().x : size.Get().y);
    const float along = std::fabs(vertical ? size.Get().y : size.Get().x);
    if (!(across > 0.0f)) {
        ReportBadShape("its size has no width");
        return;
    }
    const float radius = across * 0.5f;
    // Upright, 0.5 by 1 gives radius 0.25 and half 0.25, so the tips reach 0.5 from the offset; 1
    // by 0.5 would give -0.25 and is clamped to 0.
    const float half = std::max(0.0f, along * 0.5f - radius);
    const Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
    const Vector2 side = vertical ? Vector2{1.0f, 0.0f} : Vector2{0.0f, 1.0f};

    Part end;
    end.kind = Part::Kind::Circle;
    end.radius = radius;
    end.Add(offset + axis * half);
    out.push_back(end);
    if (half <= 0.0f) return;
    // Overwrites the centre in place, because Add would append a second point.
    end.points[0] = offset - axis * half;
    out.push_back(end);

    Part& middle = out.emplace_back();
    middle.Add(offset - axis * half - side * radius);
    middle.Add(offset - axis * half + side * radius);
    middle.Add(offset + axis * half + side * radius);
    middle.Add(offset + axis * half - side * radius);
}

} // namespace engine
