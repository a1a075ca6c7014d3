/*
 * Makes one circle part at the offset, and refuses a radius that is zero, negative or NaN.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildParts(std::vector<Part>& out) const {
    if (!(radius > 0.0f)) {
        ReportBadShape("its radius is not positive");
        return;
    }
    Part& part = out.emplace_back();
    part.kind = Part::Kind::Circle;
    part.Add(offset);
    part.radius = radius;
}

} // namespace engine
