#pragma once
#include "engine/core/Vector2.h"
#include <vector>

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

// One point of a solid contact. The normal points from the other collider towards the receiver.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
};

// What a collision call tells its receiver: `collider` is the other side, `otherCollider` the
// receiver's own. Valid only during the call.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
    std::vector<ContactPoint2D> contacts; // empty on exit
    Vector2 relativeVelocity;             // other's velocity minus the receiver's, before the step

    Object& GetObject() const;
};

} // namespace engine
