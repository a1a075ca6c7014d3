#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include <cstdint>
#include <string_view>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Base of the 2D collider shapes. A collider takes part while it is enabled on an active object; its
// layer and tag are its object's. Without a Rigidbody2D on its object or a parent it is static. The
// fields may be changed at any time: the physics world picks them up before its next step or query.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;
    PhysicsMaterial2D material;

    // The body it moves with, or none for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    bool OverlapPoint(Vector2 point);
    // World-space bounds of the built shape; both zero when nothing is built.
    Vector2 BoundsMin();
    Vector2 BoundsMax();
    bool CompareTag(std::string_view tag) const;

    // A piece of the outline in the object's local space, offset included.
    struct Part {
        enum class Kind { Polygon, Circle, Edge };
        Kind kind = Kind::Polygon;
        std::vector<Vector2> points; // circle: its centre
        float radius = 0.0f;
        bool operator==(const Part&) const = default;
    };

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Appends the outline pieces; fields that make no shape are reported and skipped.
    virtual void BuildParts(std::vector<Part>& out) const = 0;
    // Logs once per collider, so a bad shape doesn't flood the log every step.
    void ReportBadShape(std::string_view problem) const;

private:
    // Kept by PhysicsWorld2D while registered.
    PhysicsWorld2D* world = nullptr;
    uint64_t id = 0; // creation order in the world, orders pairs and hits deterministically
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr; // the static body of a collider with no Rigidbody2D
    Rigidbody2D* body = nullptr;
    unsigned stamp = 0;
    bool attachDirty = true;
    bool builtTrigger = false;
    int builtLayer = 0;
    std::vector<Part> localParts;
    std::vector<Part> bodyParts; // in the frame of the body the fixtures hang on
    mutable bool badShapeReported = false;

    friend class PhysicsWorld2D;
};

} // namespace engine
