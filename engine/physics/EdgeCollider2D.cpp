#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildParts(std::vector<Part>& out) const {
    if (points.size() < 2) {
        ReportBadShape("it needs at least two points");
        return;
    }
    Part part;
    part.kind = Part::Kind::Edge;
    part.points.reserve(points.size());
    for (Vector2 p : points)
        part.points.push_back(p + offset);
    out.push_back(std::move(part));
}

} // namespace engine
