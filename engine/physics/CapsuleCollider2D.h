#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle with round ends along its direction; a circle when it is no longer than it is wide.
class CapsuleCollider2D final : public Collider2D {
public:
    enum class Direction { Vertical, Horizontal };
    Vector2 size{0.5f, 1.0f};
    Direction direction = Direction::Vertical;

    CapsuleCollider2D() : Collider2D(ShapeKind::Capsule) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
    bool ShapeFieldsChanged() const override {
        return !SameBits(size, builtSize) || direction != builtDirection;
    }
    void KeepShapeFields() override {
        builtSize = size;
        builtDirection = direction;
    }

private:
    friend class PhysicsWorld2D;

    Vector2 builtSize;
    Direction builtDirection = Direction::Vertical;
};

} // namespace engine
