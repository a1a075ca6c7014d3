/*
 * Turns the size and offset into one four-cornered polygon in local space, starting at the lower
 * left and going counter-clockwise.
 */
#include "engine/physics/BoxCollider2D.h"
#include <cmath>

namespace engine {

void BoxCollider2D::BuildParts(std::vector<Part>& out) const {
    float hx = std::fabs(size.Get().x) * 0.5f;
    float hy = std::fabs(size.Get().y) * 0.5f;
    // Written as a negated test so that a NaN size is refused along with a zero one.
    if (!(hx > 0.0f && hy > 0.0f)) {
        ReportBadShape("its size has no area");
        return;
    }
    Part& part = out.emplace_back();
    part.Add(offset + Vector2{-hx, -hy});
    part.Add(offset + Vector2{hx, -hy});
    part.Add(offset + Vector2{hx, hy});
    part.Add(offset + Vector2{-hx, hy});
}

} // namespace engine
