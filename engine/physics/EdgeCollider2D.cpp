/*
 * Turns the point list into one edge part per neighbouring pair, so four points give three
 * segments and the ends stay unjoined.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildParts(std::vector<Part>& out) const {
    if (points.size() < 2) {
        ReportBadShape("it needs at least two points");
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Part& part = out.emplace_back();
        part.kind = Part::Kind::Edge;
        part.Add(points[i] + offset);
        part.Add(points[i + 1] + offset);
    }
}

} // namespace engine
