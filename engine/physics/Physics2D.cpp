/*
 * Offers the physics queries and settings as static calls that forward to the physics world of the
 * current runtime. The single-result queries and their All forms share one world method, told
 * apart by its last argument. The single forms pass false and reduce the returned list to its
 * front entry, while the All forms pass true and return the list as it comes. No state is kept
 * here, so settings are read from and written to the world directly.
 */
#include "engine/physics/Physics2D.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

// Looked up again on each call, because a stored reference would go on naming the old world after
// the current runtime changes.
PhysicsWorld2D& World() {
    return Runtime::Current().GetSystem<PhysicsWorld2D>();
}

// A miss becomes a default-constructed hit, so the caller gets a value to test and not an error.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Gives null when nothing was found, so callers must test the pointer before using it.
Collider2D* First(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return First(World().Raycast(origin, direction, distance, layerMask, false));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    // The order of the hits is the one the world returns; nothing is sorted or filtered here.
    return World().Raycast(origin, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    return First(World().CircleCast(origin, radius, direction, distance, layerMask, false));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask) {
    return World().CircleCast(origin, radius, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    return First(World().BoxCast(origin, size, angle, direction, distance, layerMask, false));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask) {
    return World().BoxCast(origin, size, angle, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return First(World().OverlapPoint(point, layerMask, false));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return World().OverlapPoint(point, layerMask, true);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(World().OverlapCircle(point, radius, layerMask, false));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    // The list belongs to the caller, but it holds plain pointers that do not keep the colliders
    // alive.
    return World().OverlapCircle(point, radius, layerMask, true);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(World().OverlapBox(point, size, angle, layerMask, false));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    return World().OverlapBox(point, size, angle, layerMask, true);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The layer numbers are passed on without a range check here, unlike in LayerMask.
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}

Vector2 Physics2D::Gravity() {
    return World().Gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    World().SetGravity(gravity);
}

void Physics2D::SyncTransforms() {
    World().SyncTransforms();
}

} // namespace engine
