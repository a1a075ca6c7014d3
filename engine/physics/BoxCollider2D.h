#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    BoxCollider2D() : Collider2D(ShapeKind::Box) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
    bool ShapeFieldsChanged() const override { return !SameBits(size, builtSize); }
    void KeepShapeFields() override { builtSize = size; }

private:
    friend class PhysicsWorld2D;

    Vector2 builtSize;
};

} // namespace engine
