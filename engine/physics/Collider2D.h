#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include <array>
#include <bit>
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

    // A piece of the outline in the object's local space, offset included: a convex polygon, a
    // circle (one point, its centre) or one edge segment (two points). Fixed size, so outlines are
    // rebuilt without allocating.
    struct Part {
        enum class Kind { Polygon, Circle, Edge };
        static constexpr int kMaxPoints = 8; // what one simulated polygon can hold
        Kind kind = Kind::Polygon;
        int count = 0;
        std::array<Vector2, kMaxPoints> points{};
        float radius = 0.0f;

        void Add(Vector2 p) {
            if (count < kMaxPoints) points[static_cast<size_t>(count++)] = p;
        }
        bool operator==(const Part& other) const;
    };

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Appends the outline pieces; fields that make no shape are reported and skipped.
    virtual void BuildParts(std::vector<Part>& out) const = 0;
    // Whether the fields BuildParts reads (offset aside) differ from those kept at the last build,
    // bit for bit; and keeping them. Checked every physics step, so they stay cheap.
    virtual bool ShapeFieldsChanged() const = 0;
    virtual void KeepShapeFields() = 0;
    // Logs once per collider, so a bad shape doesn't flood the log every step.
    void ReportBadShape(std::string_view problem) const;
    // Bits, not values: a field left at NaN is not taken for a change every step.
    static bool SameBits(float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    }
    static bool SameBits(Vector2 a, Vector2 b) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    }

private:
    // Kept by PhysicsWorld2D while registered. What it reads every step comes first, beside the
    // fields above, so the look touches few cache lines.
    unsigned stamp = 0;
    unsigned listening = 0; // hooks its object and its body's object override, as of the last look
    int builtLayer = 0;
    Vector2 builtOffset;
    PhysicsMaterial2D builtMaterial;
    bool builtTrigger = false;
    bool attachDirty = true;
    bool pairsDirty = false; // moved or rebuilt: pairs no Box2D contact covers are looked up again
    mutable bool badShapeReported = false;
    int pairCount = 0; // entries in the world's pair tables
    PhysicsWorld2D* world = nullptr;
    uint64_t id = 0; // creation order in the world, orders pairs and hits deterministically
    Rigidbody2D* body = nullptr;
    b2Body* ownBody = nullptr; // the static body of a collider with no Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    std::vector<Part> localParts;
    std::vector<Part> bodyParts; // in the frame of the body the fixtures hang on

    friend class PhysicsWorld2D;
};

} // namespace engine
