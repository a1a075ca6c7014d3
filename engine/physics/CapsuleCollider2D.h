#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle with round ends along its direction; a circle when it is no longer than it is wide.
class CapsuleCollider2D final : public Collider2D {
public:
    enum class Direction { Vertical, Horizontal };
    ColliderField<Vector2> size{*this, {0.5f, 1.0f}};
    ColliderField<Direction> direction{*this, Direction::Vertical};

    CapsuleCollider2D() : Collider2D(ShapeKind::Capsule) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
};

} // namespace engine
