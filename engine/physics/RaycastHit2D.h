#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Result of a cast or ray; tests false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid; // where a cast shape's centre was at the hit
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
