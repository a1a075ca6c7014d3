#pragma once
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include <vector>

namespace engine {

class Collider2D;

// Queries and settings of the current runtime's 2D physics world. Every query first brings the world
// up to date with the objects, so colliders made, enabled or moved earlier in the frame are seen.
// Triggers are hit. Casts and rays that start inside a collider report it at distance 0.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    // Stands in for an endless ray or cast.
    static constexpr float MaxQueryDistance = 100000.0f;

    // A zero direction or zero distance gives the collider under the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MaxQueryDistance,
                                int layerMask = DefaultRaycastLayers);
    // Nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = MaxQueryDistance,
                                                int layerMask = DefaultRaycastLayers);
    // A zero direction gives every collider overlapping the circle.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = MaxQueryDistance, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = MaxQueryDistance,
                                                   int layerMask = DefaultRaycastLayers);
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = MaxQueryDistance, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = MaxQueryDistance,
                                                int layerMask = DefaultRaycastLayers);

    // Overlaps list colliders in creation order; the single forms give the first of them.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);

    // The layer collision matrix: which layers' colliders touch and trigger each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static void SyncTransforms();
};

} // namespace engine
