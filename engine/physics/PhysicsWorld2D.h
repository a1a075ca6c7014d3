#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPairTable.h"
#include "engine/physics/RaycastHit2D.h"
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class b2Body;
class b2Contact;
class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

// The runtime's 2D physics world over Box2D. Each physics step it brings bodies and colliders up to
// date with their objects (a transform changed by code teleports them), steps the simulation with
// the fixed step, writes simulated poses back to the objects, then raises contact calls. Pairs with
// a dynamic side come from Box2D's contacts; the others are looked up only when a side changes.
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
    enum class EventKind {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    // One contact call to both sides of a pair. Exits carry what they need; the others read their
    // pair's slot, and are dropped once a handler has ended the pair.
    struct Event {
        EventKind kind;
        ContactPairTable::Key key;
        uint32_t slot = ContactPairTable::kNone;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool heardA = false;
        bool heardB = false;
        Vector2 relativeVelocity;
        bool quiet = false; // a stay that changes nothing and that nobody may hear
    };
    // Checked handles of an event's two sides, for calls made where colliders may be freed.
    struct EventGuard {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };
    // A pair no Box2D contact covers (neither body dynamic, bodies joined without collision, or two
    // edges): found by hand when one of its colliders moves or changes.
    struct HandPair {
        Collider2D* a; // the lower id
        Collider2D* b;
        uint32_t slot = ContactPairTable::kNone; // in the trigger table, once touched
    };
    struct Callbacks;

    // Called by the components as they become active or stop being so.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddJoint(SpringJoint2D& joint);
    void RemoveJoint(SpringJoint2D& joint);
    void DropJoint(SpringJoint2D& joint);
    // A body's type or settings changed: its pairs may pass between Box2D and the hand-found ones.
    void BodyChanged(Rigidbody2D& body);

    // The bodies and colliders registered on each object, found from the transforms that changed.
    void Link(Object& object, Rigidbody2D* body, Collider2D* collider);
    void Unlink(Object& object, Rigidbody2D* body, Collider2D* collider);
    void VisitChanged(const Transform& transform);
    void QueueCollider(Collider2D& collider);
    void QueueBody(Rigidbody2D& body);
    void MarkMassDirty(Rigidbody2D& body);

    void FetchBodyAhead(size_t index, bool withColliders) const;
    void SyncBody(Rigidbody2D& body, unsigned stamp);
    static bool NeedsSync(const Collider2D& collider, const Object& object, unsigned stamp);
    void SyncCollider(Collider2D& collider, unsigned stamp);
    void ApplyMaterial(Collider2D& collider);
    void SyncJoint(SpringJoint2D& joint);
    void ApplyMass(Rigidbody2D& body);
    void DetachFixtures(Collider2D& collider);
    void BuildFixtures(Collider2D& collider, b2Body& target);
    void BeforeStep(float dt);
    void AfterStep();
    void MarkPairsDirty(Collider2D& collider);
    void MarkBodyPairsDirty(Rigidbody2D& body);
    static bool NeedsHandPairs(const Collider2D& collider, const b2Body& body);
    static bool Box2DPairs(const b2Fixture& a, const b2Fixture& b);
    void CollectPairs();
    void RefreshHandPairs();
    void QueryHandPairs(Collider2D& collider);
    void ListStandingTrigger(Collider2D& collider);
    // Marks the pair touching in this step and returns its slot; `known` is where it was last seen.
    uint32_t TouchPair(ContactPairTable& table, Collider2D& x, Collider2D& y, b2Contact* contact,
                       uint32_t known = ContactPairTable::kNone);
    void CollectTriggerContact(b2Contact& contact, b2Fixture& fa, b2Fixture& fb);
    bool MovedThisStep(const Collider2D& collider) const { return collider.movedStep == step; }
    void ClearTriggerMarks(Collider2D& collider);
    void EndStepEvents(ContactPairTable& table, bool triggers);
    void DropPairsOf(Collider2D& collider, std::vector<Event>& events, std::vector<EventGuard>& guards);
    void Deliver(const std::vector<Event>& events, const std::vector<EventGuard>* guards);
    void DeliverOne(const Event& event, Collider2D& self, Collider2D& other, bool selfIsA, unsigned hook);
    static unsigned HookOf(EventKind kind);
    void AddPoints(ContactPairTable::Pair& pair, b2Contact* contact, bool swapped);
    void GatherSkippedPoints(ContactPairTable::Pair& pair);
    static void ReadListening(Collider2D& collider, const Object& object);
    std::vector<RaycastHit2D> CastShape(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction,
                                        float distance, int layerMask, bool all);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, Vector2 point, float angle, int layerMask,
                                          bool all);
    void RefilterAll();
    static void SortHits(std::vector<RaycastHit2D>& hits, bool all);

    std::unique_ptr<b2World> world;
    std::unique_ptr<Callbacks> callbacks;
    b2Body* ground = nullptr;         // anchors joints with no connected body
    std::vector<Rigidbody2D*> bodies; // registration order
    // Registered colliders by id, which is creation order, each with its object, so the look over
    // them every step reads the two side by side.
    struct Registered {
        Collider2D* collider;
        Object* object;
    };
    std::vector<Registered> colliders;
    struct ObjectEntry {
        std::vector<Rigidbody2D*> bodies;
        std::vector<Collider2D*> colliders;
    };
    std::vector<ObjectEntry> entries; // an object's is entries[physicsEntry - 1]
    std::vector<uint32_t> freeEntries;
    // What the next look brings up to date: the colliders and bodies on or under the transforms that
    // changed, and the colliders whose fields or attachment changed. The rest are not read at all.
    std::vector<Transform*> changedTransforms;
    std::vector<Collider2D*> queuedColliders;
    std::vector<Rigidbody2D*> queuedBodies;
    std::vector<Rigidbody2D*> massDirtyBodies;
    std::vector<std::pair<Rigidbody2D*, unsigned>> teleported; // scratch of the look, with new stamps
    std::vector<std::pair<Collider2D*, unsigned>> rebuilt;
    uint64_t nextBodyOrder = 1;
    std::vector<SpringJoint2D*> joints;
    ContactPairTable triggerPairs; // overlapping now, at least one side a trigger
    ContactPairTable collisionPairs;
    std::vector<HandPair> handPairs;
    std::vector<HandPair> droppedHandPairs;    // scratch of the look at hand-found pairs
    std::vector<Collider2D*> pairsDirty;       // whose hand-found pairs are looked up again after the step
    std::vector<Collider2D*> standingTriggers; // triggers on bodies that are not dynamic
    static constexpr size_t kMaxListedTriggers = 64; // beyond this many the broadphase finds them sooner
    std::vector<b2Fixture*> gathered;
    std::array<uint32_t, 32> layerCollisions;
    bool everyLayerCollides = true;
    uint64_t nextColliderId = 1;
    uint32_t step = 0;
    uint64_t syncedAttachments = 0; // the runtime's count of added components when colliders' hooks were read
    int deliveryDepth = 0;
    std::vector<Collider2D::Part> scratchParts;
    std::vector<Collider2D::Part> scratchBodyParts;
    std::vector<Event> stepEvents;
    std::vector<Ref<Component>> targets; // receivers of the calls under way, nested ones on top
    std::vector<Collider2D*> found;
    Collision2D outerCollision; // what the outermost collision calls get, kept to reuse its storage

    friend class Rigidbody2D;
    friend class Collider2D;
    friend void detail::MarkColliderChanged(Collider2D& collider);
    friend class SpringJoint2D;
};

} // namespace engine
