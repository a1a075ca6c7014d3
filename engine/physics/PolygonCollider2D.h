#pragma once
#include "engine/physics/Collider2D.h"
#include <utility>

namespace engine {

// A filled outline made of one or more closed paths.
class PolygonCollider2D final : public Collider2D {
public:
    // Closed outlines, convex or not; a concave one is split into triangles.
    ColliderList<std::vector<Vector2>> paths{*this,
                                             {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}};

    int PathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    // One outline in place of every path.
    void SetPoints(std::vector<Vector2> points) { paths = {std::move(points)}; }

protected:
    void BuildParts(std::vector<Part>& out) const override;
};

} // namespace engine
