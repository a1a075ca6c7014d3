#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

// The runtime's 2D physics world over Box2D. Each physics step it brings bodies and colliders up to
// date with their objects (a transform changed by code teleports them), steps the simulation with
// the fixed step, writes simulated poses back to the objects, then raises contact calls.
class PhysicsWorld2D final : public System {
public:
    explicit PhysicsWorld2D(Runtime& runtime);
    ~PhysicsWorld2D() override;

    int Order() const override { return -100; } // before systems that read simulated poses
    void OnPhysicsStep() override;

    // Brings the simulation up to date with the objects; queries call it first.
    void SyncTransforms();

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // Queries (see Physics2D). Results are nearest first, ties in creation order.
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                      bool all);
    std::vector<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                         int layerMask, bool all);
    std::vector<RaycastHit2D> BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                      float distance, int layerMask, bool all);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask, bool all);
    std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int layerMask, bool all);
    std::vector<Collider2D*> OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask, bool all);

    bool ColliderOverlapsPoint(Collider2D& collider, Vector2 point);
    void ColliderBounds(Collider2D& collider, Vector2& min, Vector2& max);

    int BodyCount() const { return static_cast<int>(bodies.size()); }
    int ColliderCount() const { return static_cast<int>(colliders.size()); }

private:
    struct PairKey {
        uint64_t a = 0;
        uint64_t b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::vector<ContactPoint2D> points; // normals from a towards b
        Vector2 relativeVelocity;           // b's minus a's
        bool heardA = false; // each side is told of an exit only after it was told of the enter
        bool heardB = false;
    };
    enum class EventKind {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    struct Event {
        EventKind kind;
        PairKey key;
        Pair pair;
    };
    struct Callbacks;

    // Called by the components as they become active or stop being so.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddJoint(SpringJoint2D& joint);
    void RemoveJoint(SpringJoint2D& joint);

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void SyncJoint(SpringJoint2D& joint);
    void ApplyMass(Rigidbody2D& body);
    void DetachFixtures(Collider2D& collider);
    void BuildFixtures(Collider2D& collider, b2Body& target);
    void BeforeStep(float dt);
    void AfterStep();
    void FindTriggerPairs(std::map<PairKey, Pair>& out);
    void FindCollisionPairs(std::map<PairKey, Pair>& out);
    void Compare(const std::map<PairKey, Pair>& before, const std::map<PairKey, Pair>& now, bool triggers,
                 std::vector<Event>& events);
    void Deliver(std::vector<Event>& events);
    void DeliverOne(const Event& event, Collider2D& self, Collider2D& other, bool selfIsA);
    std::vector<RaycastHit2D> CastShape(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction,
                                        float distance, int layerMask, bool all);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, Vector2 point, float angle, int layerMask,
                                          bool all);
    void RefilterAll();
    static void SortHits(std::vector<RaycastHit2D>& hits, bool all);

    std::unique_ptr<b2World> world;
    std::unique_ptr<Callbacks> callbacks;
    b2Body* ground = nullptr;           // anchors joints with no connected body
    std::vector<Rigidbody2D*> bodies;   // registration order
    std::vector<Collider2D*> colliders; // registration order
    std::vector<SpringJoint2D*> joints;
    std::map<PairKey, Pair> triggerPairs; // overlapping now, at least one side a trigger
    std::map<PairKey, Pair> collisionPairs;
    std::array<uint32_t, 32> layerCollisions;
    uint64_t nextColliderId = 1;
    bool attachmentsDirty = false; // a body came or went: colliders look for theirs again
    std::vector<Collider2D::Part> scratchParts;

    friend class Rigidbody2D;
    friend class Collider2D;
    friend class SpringJoint2D;
};

} // namespace engine
