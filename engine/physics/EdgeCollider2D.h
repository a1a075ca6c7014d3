#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open line of segments through its points; it has no inside.
class EdgeCollider2D final : public Collider2D {
public:
    ColliderList<Vector2> points{*this, {{-0.5f, 0.0f}, {0.5f, 0.0f}}};

    EdgeCollider2D() : Collider2D(ShapeKind::Edge) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
};

} // namespace engine
