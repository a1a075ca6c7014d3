/*
 * Ties a collider to the physics world: activation adds it, deactivation removes it, and a field
 * write in between flags it and queues it for another look. Overlap and bounds queries are
 * answered by that world, so a collider without one overlaps nothing.
 */
#include "engine/physics/Collider2D.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include <string>
#include <typeinfo>

namespace engine {

void detail::MarkColliderChanged(Collider2D& collider) {
    collider.fieldsChanged = true;
    // With no world there is no queue to join, and the flag alone records the write.
    if (collider.world) collider.world->QueueCollider(collider);
}

Object& Collision2D::GetObject() const {
    return collider->GetObject();
}

// Compares floats exactly, and only the points in use; array entries past count do not matter.
bool ColliderPart::operator==(const ColliderPart& other) const {
    if (kind != other.kind || count != other.count || radius != other.radius) return false;
    for (int i = 0; i < count; ++i)
        if (!(points[static_cast<size_t>(i)] == other.points[static_cast<size_t>(i)])) return false;
    return true;
}

void Collider2D::OnActivate() {
    GetRuntime().GetSystem<PhysicsWorld2D>().AddCollider(*this);
}

void Collider2D::OnDeactivate() {
    if (world) world->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // Climbs from the collider's own object, so the nearest active and enabled body wins and a
    // disabled one is passed over for one higher up.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (Rigidbody2D* rb = t->GetObject().GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled())
            return rb;
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) {
    return world && world->ColliderOverlapsPoint(*this, point);
}

Vector2 Collider2D::BoundsMin() {
    Vector2 min, max;
    if (world) world->ColliderBounds(*this, min, max);
    return min;
}

Vector2 Collider2D::BoundsMax() {
    Vector2 min, max;
    if (world) world->ColliderBounds(*this, min, max);
    return max;
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return GetObject().CompareTag(tag);
}

void Collider2D::ReportBadShape(std::string_view problem) const {
    if (badShapeReported) return;
    badShapeReported = true;
    Log::Warning(std::string("Collider2D on \"") + GetObject().name +
                     "\" makes no solid shape: " + std::string(problem) + ". Fix its fields in the scene.",
                 &GetObject());
}

} // namespace engine
