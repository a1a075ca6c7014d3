#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    ColliderField<Vector2> size{*this, {1.0f, 1.0f}};

    BoxCollider2D() : Collider2D(ShapeKind::Box) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
};

} // namespace engine
