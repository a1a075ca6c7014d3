#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildParts(std::vector<Part>& out) const {
    if (!(radius > 0.0f)) {
        ReportBadShape("its radius is not positive");
        return;
    }
    Part part;
    part.kind = Part::Kind::Circle;
    part.points = {offset};
    part.radius = radius;
    out.push_back(std::move(part));
}

} // namespace engine
