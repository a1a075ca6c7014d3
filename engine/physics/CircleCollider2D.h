#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; under uneven scale the larger axis sets its radius.
class CircleCollider2D final : public Collider2D {
public:
    ColliderField<float> radius{*this, 0.5f};

    CircleCollider2D() : Collider2D(ShapeKind::Circle) {}

protected:
    void BuildParts(std::vector<Part>& out) const override;
};

} // namespace engine
