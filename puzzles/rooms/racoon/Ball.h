#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine

// The ball of a ball puzzle; it goes back to where it started when it falls off the course.
class Ball final : public engine::Component {
public:
    void Reset();
    engine::Vector3 StartPos() const { return startPos; }

    // The ball whose collider that is (on its object or on its body's), or none.
    static Ball* Of(engine::Collider2D& collider);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Vector3 startPos;
    engine::Ref<engine::Rigidbody2D> rb2d;
};
