#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderField.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// A piece of a collider's outline in its object's local space, offset included: a convex polygon, a
// circle (one point, its centre) or one edge segment (two points). Fixed size, so outlines are
// rebuilt without allocating.
struct ColliderPart {
    enum class Kind { Polygon, Circle, Edge };
    static constexpr int kMaxPoints = 8; // what one simulated polygon can hold
    Kind kind = Kind::Polygon;
    int count = 0;
    std::array<Vector2, kMaxPoints> points{};
    float radius = 0.0f;

    void Add(Vector2 p) {
        if (count < kMaxPoints) points[static_cast<size_t>(count++)] = p;
    }
    bool operator==(const ColliderPart& other) const;
};

namespace detail {

// What the physics world keeps of a collider that it reads only when building or pairing it. A
// base of Collider2D so that it lies before the fields read every step, which then share one line.
struct ColliderState {
    PhysicsWorld2D* world = nullptr;
    uint64_t id = 0;        // creation order in the world, orders pairs and hits deterministically
    uint32_t movedStep = 0; // the pair step its fixtures last moved or changed for
    Rigidbody2D* body = nullptr;
    b2Body* ownBody = nullptr; // the static body of a collider with no Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    std::vector<ColliderPart> localParts;
    std::vector<ColliderPart> bodyParts; // in the frame of the body the fixtures hang on
    int pairCount = 0;                   // entries in the world's pair tables
    bool standingTrigger = false;        // in the world's list of triggers on bodies that are not dynamic
    mutable bool badShapeReported = false;
};

} // namespace detail

// Base of the 2D collider shapes. A collider takes part while it is enabled on an active object; its
// layer and tag are its object's. Without a Rigidbody2D on its object or a parent it is static. The
// fields may be changed at any time: a write that changes one marks the collider, and the physics
// world rebuilds it before its next step or query.
class Collider2D : public Component, private detail::ColliderState {
public:
    alignas(64) ColliderField<PhysicsMaterial2D> material{*this, {}};
    ColliderField<Vector2> offset{*this, {}};
    ColliderField<bool> isTrigger{*this, false};

    // The body it moves with, or none for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    bool OverlapPoint(Vector2 point);
    // World-space bounds of the built shape; both zero when nothing is built.
    Vector2 BoundsMin();
    Vector2 BoundsMax();
    bool CompareTag(std::string_view tag) const;

    using Part = ColliderPart;

protected:
    // The shapes the physics world checks without a virtual call, and edges, which Box2D does not
    // pair with each other; the rest say Other.
    enum class ShapeKind : uint8_t { Box, Circle, Capsule, Edge, Other };
    explicit Collider2D(ShapeKind kind = ShapeKind::Other) : shapeKind(kind) {}

    void OnActivate() override;
    void OnDeactivate() override;
    // Appends the outline pieces; fields that make no shape are reported and skipped.
    virtual void BuildParts(std::vector<Part>& out) const = 0;
    // Logs once per collider, so a bad shape doesn't flood the log every step.
    void ReportBadShape(std::string_view problem) const;

private:
    friend void detail::MarkColliderChanged(Collider2D& collider);

    // Kept by PhysicsWorld2D, beside the fields above.
    bool builtTrigger = false;
    ShapeKind shapeKind;
    bool attachDirty = true;
    bool fieldsChanged = false; // a ColliderField was written with a new value since the last build
    bool pairsDirty = false;    // moved or rebuilt: pairs no Box2D contact covers are looked up again
    bool queued = false;        // in the world's list of colliders to look at before the next step
    bool bodyElsewhere = false; // the body it hangs on is on another object
    uint16_t listening = 0;     // hooks its object and its body's object override, as of the last look
    unsigned stamp = 0;
    int builtLayer = 0;
    PhysicsMaterial2D builtMaterial;

    friend class PhysicsWorld2D;
};

} // namespace engine
