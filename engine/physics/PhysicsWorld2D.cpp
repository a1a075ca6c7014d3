#include "engine/physics/PhysicsWorld2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include <algorithm>
#include <bit>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cfloat>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kPartTolerance = 1e-4f; // below this a recomputed outline counts as unchanged
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinPolygonArea = 1e-6f;
constexpr float kTouching = 1e-6f; // trigger shapes at most this far apart count as overlapping

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Mixes the change counts up the parent chain: it moves whenever this transform or any parent changed.
unsigned ChainStamp(const Transform& transform) {
    size_t h = 0;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        size_t v = t->ChangeCount() ^ reinterpret_cast<uintptr_t>(t);
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return static_cast<unsigned>(h ^ (h >> 32));
}

// Position and the angle of the object's up axis in the view plane; a turn about y mirrors instead,
// which the outline carries.
void PoseOf(const Transform& transform, b2Vec2& position, float& angle) {
    Vector3 p = transform.Position();
    Vector3 up = transform.Rotation() * Vector3::Up();
    position.Set(p.x, p.y);
    angle = (up.x == 0.0f && up.y == 0.0f) ? 0.0f : std::atan2(-up.x, up.y);
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool SameParts(const std::vector<Collider2D::Part>& a, const std::vector<Collider2D::Part>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].count != b[i].count) return false;
        if (std::fabs(a[i].radius - b[i].radius) > kPartTolerance) return false;
        for (size_t k = 0; k < static_cast<size_t>(a[i].count); ++k)
            if (std::fabs(a[i].points[k].x - b[i].points[k].x) > kPartTolerance ||
                std::fabs(a[i].points[k].y - b[i].points[k].y) > kPartTolerance)
                return false;
    }
    return true;
}

bool SameMaterial(const PhysicsMaterial2D& a, const PhysicsMaterial2D& b) {
    return std::bit_cast<uint32_t>(a.friction) == std::bit_cast<uint32_t>(b.friction) &&
           std::bit_cast<uint32_t>(a.bounciness) == std::bit_cast<uint32_t>(b.bounciness);
}

// Radius of the shape's rounded skin that counts as solid: circles only. Polygons and edges carry a
// small collision skin that queries and trigger overlaps leave out.
float SolidRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB,
                   Vector2* witness = nullptr) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (witness) *witness = FromB2(output.pointA);
    return output.distance <= SolidRadius(a) + SolidRadius(b) + kTouching;
}

// A circle (its centre in the polygon's frame) against a convex polygon, without the general
// distance search: the face the centre lies farthest out from, then that face's corners. A centre
// outside is nearest to that face or one of its two corners, so this is the distance test's answer.
bool CircleMeetsPolygon(b2Vec2 centre, float radius, const b2PolygonShape& polygon) {
    const float reach = radius + kTouching;
    float separation = -FLT_MAX;
    int32 face = 0;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const float gap = b2Dot(polygon.m_normals[i], centre - polygon.m_vertices[i]);
        if (gap > reach) return false; // never more than the distance to the polygon
        if (gap > separation) {
            separation = gap;
            face = i;
        }
    }
    if (separation <= 0.0f) return true; // the centre is inside
    const b2Vec2 v1 = polygon.m_vertices[face];
    const b2Vec2 v2 = polygon.m_vertices[face + 1 < polygon.m_count ? face + 1 : 0];
    if (b2Dot(centre - v1, v2 - v1) <= 0.0f) return b2DistanceSquared(centre, v1) <= reach * reach;
    if (b2Dot(centre - v2, v1 - v2) <= 0.0f) return b2DistanceSquared(centre, v2) <= reach * reach;
    return true; // over the face itself, within reach
}

// The widest gap between two convex polygons along one of the first one's face normals.
float WidestFaceGap(const b2PolygonShape& first, const b2Transform& xfFirst, const b2PolygonShape& second,
                    const b2Transform& xfSecond) {
    const b2Transform toFirst = b2MulT(xfFirst, xfSecond);
    b2Vec2 points[b2_maxPolygonVertices];
    for (int32 j = 0; j < second.m_count; ++j)
        points[j] = b2Mul(toFirst, second.m_vertices[j]);
    float widest = -FLT_MAX;
    for (int32 i = 0; i < first.m_count; ++i) {
        float nearest = FLT_MAX;
        for (int32 j = 0; j < second.m_count; ++j)
            nearest = std::min(nearest, b2Dot(first.m_normals[i], points[j] - first.m_vertices[i]));
        widest = std::max(widest, nearest);
    }
    return widest;
}

// A trigger pair's test, the trigger's shape first. Circles against circles and polygons, and
// polygons clearly overlapping or clearly apart (by their faces' separating axes), are settled
// without the general distance search.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    const b2Fixture& first = a.IsSensor() ? a : b;
    const b2Fixture& second = a.IsSensor() ? b : a;
    const b2Shape& shapeA = *first.GetShape();
    const b2Shape& shapeB = *second.GetShape();
    const b2Transform& xfA = first.GetBody()->GetTransform();
    const b2Transform& xfB = second.GetBody()->GetTransform();
    const b2Shape::Type typeA = shapeA.GetType();
    const b2Shape::Type typeB = shapeB.GetType();
    if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
        const auto& ca = static_cast<const b2CircleShape&>(shapeA);
        const auto& cb = static_cast<const b2CircleShape&>(shapeB);
        return b2Distance(b2Mul(xfA, ca.m_p), b2Mul(xfB, cb.m_p)) <= ca.m_radius + cb.m_radius + kTouching;
    }
    const bool circleFirst = typeA == b2Shape::e_circle && typeB == b2Shape::e_polygon;
    if (circleFirst || (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle)) {
        const auto& circle = static_cast<const b2CircleShape&>(circleFirst ? shapeA : shapeB);
        const auto& polygon = static_cast<const b2PolygonShape&>(circleFirst ? shapeB : shapeA);
        const b2Transform& xfPolygon = circleFirst ? xfB : xfA;
        const b2Vec2 centre = b2MulT(xfPolygon, b2Mul(circleFirst ? xfA : xfB, circle.m_p));
        return CircleMeetsPolygon(centre, circle.m_radius, polygon);
    }
    if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_polygon) {
        const auto& pa = static_cast<const b2PolygonShape&>(shapeA);
        const auto& pb = static_cast<const b2PolygonShape&>(shapeB);
        // Apart along a face normal means apart; no face apart means overlapping. Only a gap thinner
        // than the touching distance, where corners may stand farther apart than faces, needs more.
        const float gap = std::max(WidestFaceGap(pa, xfA, pb, xfB), WidestFaceGap(pb, xfB, pa, xfA));
        if (gap > kTouching) return false;
        if (gap <= 0.0f) return true;
    }
    // In the first shape's frame, as above: shapes that touch are 0 apart wherever they stand, not an
    // ulp of their world coordinates.
    b2Transform origin;
    origin.SetIdentity();
    return ShapesOverlap(shapeA, origin, shapeB, b2MulT(xfA, xfB));
}

// Whether a circle stands clear of bounds that hold another shape, and so of the shape, told without
// reading that shape. The bounds reach past their shape by its skin at least, far more than rounding.
bool CircleClearOf(const b2Fixture& circle, const b2AABB& bounds) {
    const auto& shape = static_cast<const b2CircleShape&>(*circle.GetShape());
    const b2Vec2 c = b2Mul(circle.GetBody()->GetTransform(), shape.m_p);
    const float reach = shape.m_radius + kTouching;
    return c.x + reach < bounds.lowerBound.x || c.x - reach > bounds.upperBound.x ||
           c.y + reach < bounds.lowerBound.y || c.y - reach > bounds.upperBound.y;
}

// Sine and cosine of half a step's turn. A step turns a body a little, where a few terms of the
// series agree with the library to within the last bit of a float; larger turns go to the library.
void HalfTurn(float x, float& s, float& c) {
    if (std::fabs(x) < 0.0625f) {
        const float x2 = x * x;
        s = x * (1.0f - x2 * (1.0f / 6.0f - x2 * (1.0f / 120.0f)));
        c = 1.0f - x2 * (0.5f - x2 * (1.0f / 24.0f - x2 * (1.0f / 720.0f)));
        return;
    }
    s = std::sin(x);
    c = std::cos(x);
}

// Box2D keeps no data of ours on a contact, and a sensor's contact never reaches the solver, so its
// tangent speed holds what the last look at it found: 0 not looked at yet, below 0 apart, else the
// pair's slot in the trigger table plus one (whole numbers, exact in a float up to 2^24).
constexpr float kApart = -1.0f;
float SlotMark(uint32_t slot) {
    return slot < (1u << 24) - 1u ? static_cast<float>(slot + 1u) : 0.0f; // past that: look every step
}
uint32_t MarkedSlot(float mark) {
    return mark > 0.0f ? static_cast<uint32_t>(mark) - 1u : ContactPairTable::kNone;
}

bool MaskHas(int layerMask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Collects fixtures under an area; exact tests come after.
class Gather final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// The same into a list kept by the caller, so repeated queries reuse its storage.
class GatherInto final : public b2QueryCallback {
public:
    explicit GatherInto(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out;
};

class RayGather final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1.0f; // keep the full length: every hit is wanted, sorted afterwards
    }
};

} // namespace

// Box2D's hooks: the layer matrix decides contacts, and destroyed bodies let go of their joints.
struct PhysicsWorld2D::Callbacks final : public b2ContactFilter, public b2DestructionListener {
    explicit Callbacks(PhysicsWorld2D& owner) : owner(owner) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (owner.everyLayerCollides) return true; // as games mostly have it: no collider need be read
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        // Asked only while the world steps, when the layers kept at the last sync are the objects'.
        return owner.LayersCollide(ca->builtLayer, cb->builtLayer);
    }
    void SayGoodbye(b2Joint* joint) override {
        if (auto* spring = reinterpret_cast<SpringJoint2D*>(joint->GetUserData().pointer))
            spring->joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    PhysicsWorld2D& owner;
};

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime)
    : System(runtime), world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      callbacks(std::make_unique<Callbacks>(*this)) {
    layerCollisions.fill(~0u);
    world->SetContactFilter(callbacks.get());
    world->SetDestructionListener(callbacks.get());
    b2BodyDef def;
    ground = world->CreateBody(&def);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components normally leave before the systems go; whatever is left must not point here.
    for (Rigidbody2D* b : bodies) {
        b->queued = false;
        b->massListed = false;
        b->body = nullptr;
        b->world = nullptr;
        b->attached.clear();
    }
    for (Rigidbody2D* b : bodies)
        b->GetObject().physicsEntry = 0;
    for (const Registered& r : colliders) {
        Collider2D* c = r.collider;
        r.object->physicsEntry = 0;
        c->queued = false;
        c->fixtures.clear();
        c->ownBody = nullptr;
        c->body = nullptr;
        c->world = nullptr;
        c->pairsDirty = false;
        c->pairCount = 0;
    }
    for (SpringJoint2D* j : joints) {
        j->joint = nullptr;
        j->world = nullptr;
    }
    world->SetDestructionListener(nullptr);
    world->SetContactFilter(nullptr);
}

Vector2 PhysicsWorld2D::Gravity() const {
    return FromB2(world->GetGravity());
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    world->SetGravity(ToB2(gravity));
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        Log::Warning("Physics2D.IgnoreLayerCollision: layers must be within 0..31 (got " +
                     std::to_string(layerA) + " and " + std::to_string(layerB) + ").");
        return;
    }
    if (ignore) {
        layerCollisions[layerA] &= ~(1u << layerB);
        layerCollisions[layerB] &= ~(1u << layerA);
    } else {
        layerCollisions[layerA] |= 1u << layerB;
        layerCollisions[layerB] |= 1u << layerA;
    }
    everyLayerCollides = std::all_of(layerCollisions.begin(), layerCollisions.end(),
                                     [](uint32_t bits) { return bits == ~0u; });
    RefilterAll();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld2D::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return true;
    return (layerCollisions[layerA] >> layerB & 1u) != 0;
}

void PhysicsWorld2D::RefilterAll() {
    for (const Registered& r : colliders) {
        for (b2Fixture* f : r.collider->fixtures)
            f->Refilter();
        MarkPairsDirty(*r.collider);
    }
}

// Registration

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    b2BodyDef def;
    switch (rb.bodyType) {
    case RigidbodyType2D::Dynamic:
        def.type = b2_dynamicBody;
        break;
    case RigidbodyType2D::Kinematic:
        def.type = b2_kinematicBody;
        break;
    case RigidbodyType2D::Static:
        def.type = b2_staticBody;
        break;
    }
    PoseOf(rb.GetTransform(), def.position, def.angle);
    def.linearVelocity = ToB2(rb.velocity);
    def.angularVelocity = rb.angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = (rb.constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body = world->CreateBody(&def);
    rb.world = this;
    rb.stamp = ChainStamp(rb.GetTransform());
    rb.order = nextBodyOrder++;
    MarkMassDirty(rb);
    bodies.push_back(&rb);
    Link(rb.GetObject(), &rb, nullptr);
    // Only colliders at or below the body's object can take it as theirs.
    std::vector<Transform*> open{&rb.GetTransform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (const auto& component : t->GetObject().Components())
            if (auto* c = dynamic_cast<Collider2D*>(component.get()); c && c->world == this) {
                c->attachDirty = true;
                QueueCollider(*c);
            }
        open.insert(open.end(), t->Children().begin(), t->Children().end());
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body) return;
    rb.velocity = FromB2(rb.body->GetLinearVelocity());
    rb.angularVelocity = rb.body->GetAngularVelocity() * Mathf::Rad2Deg;
    // Destroying the body destroys the fixtures hanging on it; the colliders build again on their own,
    // on a body further up or as static ones.
    for (Collider2D* c : rb.attached) {
        c->fixtures.clear();
        c->bodyParts.clear();
        c->body = nullptr;
        c->bodyElsewhere = false;
        c->attachDirty = true;
        QueueCollider(*c);
        ListStandingTrigger(*c);
    }
    rb.attached.clear();
    world->DestroyBody(rb.body);
    rb.body = nullptr;
    rb.world = nullptr;
    if (rb.queued) std::erase(queuedBodies, &rb);
    rb.queued = false;
    if (rb.massListed) std::erase(massDirtyBodies, &rb);
    rb.massListed = false;
    Unlink(rb.GetObject(), &rb, nullptr);
    rb.movePosition.reset();
    rb.moveRotation.reset();
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
}

void PhysicsWorld2D::BodyChanged(Rigidbody2D& rb) {
    MarkBodyPairsDirty(rb);
    for (Collider2D* c : rb.attached)
        ListStandingTrigger(*c);
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    c.world = this;
    if (c.id == 0) c.id = nextColliderId++;
    c.attachDirty = true;
    c.stamp = 0;
    c.localParts.clear();
    c.bodyParts.clear();
    // Kept in creation order, so pairs and hits sort the same way on every run; a collider switched
    // on again goes back to its place.
    QueueCollider(c);
    Link(c.GetObject(), nullptr, &c);
    const Registered entry{&c, &c.GetObject()};
    if (colliders.empty() || colliders.back().collider->id < c.id)
        colliders.push_back(entry);
    else
        colliders.insert(
            std::lower_bound(colliders.begin(), colliders.end(), c.id,
                             [](const Registered& x, uint64_t id) { return x.collider->id < id; }),
            entry);
}

void PhysicsWorld2D::DropPairsOf(Collider2D& c, std::vector<Event>& events, std::vector<EventGuard>& guards) {
    for (ContactPairTable* table : {&triggerPairs, &collisionPairs}) {
        if (c.pairCount == 0) break;
        const bool triggers = table == &triggerPairs;
        for (uint32_t slot : table->Order()) {
            ContactPairTable::Pair& pair = table->At(slot);
            if (!pair.live || (pair.a != &c && pair.b != &c)) continue;
            events.push_back({triggers ? EventKind::TriggerExit : EventKind::CollisionExit, pair.key,
                              ContactPairTable::kNone, pair.a, pair.b, pair.heardA, pair.heardB,
                              pair.relativeVelocity});
            guards.push_back({Ref<Collider2D>(pair.a), Ref<Collider2D>(pair.b)});
            --pair.a->pairCount;
            --pair.b->pairCount;
            table->Remove(slot);
        }
    }
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    std::vector<Event> events;
    std::vector<EventGuard> guards;
    DropPairsOf(c, events, guards);
    std::erase_if(handPairs, [&c](const HandPair& p) { return p.a == &c || p.b == &c; });
    if (c.pairsDirty) {
        std::erase(pairsDirty, &c);
        c.pairsDirty = false;
    }
    if (c.queued) std::erase(queuedColliders, &c);
    c.queued = false;
    Unlink(c.GetObject(), nullptr, &c);
    DetachFixtures(c);
    auto it = std::lower_bound(colliders.begin(), colliders.end(), c.id,
                               [](const Registered& x, uint64_t id) { return x.collider->id < id; });
    if (it != colliders.end() && it->collider == &c) colliders.erase(it);
    c.world = nullptr;
    ListStandingTrigger(c);
    c.localParts.clear();
    c.bodyParts.clear();
    // Raised now, while both colliders still exist: a destroyed one is gone by the next step.
    Deliver(events, &guards);
    c.body = nullptr;
    c.bodyElsewhere = false;
}

void PhysicsWorld2D::AddJoint(SpringJoint2D& joint) {
    joint.world = this;
    joints.push_back(&joint);
}

void PhysicsWorld2D::RemoveJoint(SpringJoint2D& joint) {
    DropJoint(joint);
    joint.world = nullptr;
    joints.erase(std::remove(joints.begin(), joints.end(), &joint), joints.end());
}

// Joined bodies make no Box2D contacts with each other, so their pairs change hands too. Box2D pairs
// up fixtures that the joint kept apart only once they move; triggers are made to look at once, which
// changes no solid contact.
void PhysicsWorld2D::DropJoint(SpringJoint2D& j) {
    if (!j.joint) return;
    b2Body* ends[2] = {j.joint->GetBodyA(), j.joint->GetBodyB()};
    world->DestroyJoint(j.joint);
    j.joint = nullptr;
    for (b2Body* b : ends)
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) {
            MarkBodyPairsDirty(*rb);
            for (Collider2D* c : rb->attached)
                if (c->isTrigger)
                    for (b2Fixture* f : c->fixtures)
                        f->Refilter();
        }
}

// Syncing

// Each look over the bodies reads a component, its Box2D body and its object's transform, which lie
// apart in memory: they are fetched a few bodies ahead of their use.
void PhysicsWorld2D::FetchBodyAhead(size_t i, bool withColliders) const {
    constexpr size_t kAhead = 8;
    const size_t n = bodies.size();
    if (i + 2 * kAhead < n) {
        const char* far = reinterpret_cast<const char*>(bodies[i + 2 * kAhead]);
        for (size_t line = 0; line < sizeof(Rigidbody2D); line += 64)
            __builtin_prefetch(far + line);
    }
    if (i + kAhead < n) {
        const Rigidbody2D* ahead = bodies[i + kAhead];
        __builtin_prefetch(ahead->body);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead->body) + 64);
        const char* transform = reinterpret_cast<const char*>(&ahead->GetObject().transform);
        __builtin_prefetch(transform);
        __builtin_prefetch(transform + 64);
        if (withColliders) __builtin_prefetch(ahead->attached.data());
    }
    if (withColliders && i + kAhead / 2 < n)
        for (const Collider2D* c : bodies[i + kAhead / 2]->attached) {
            __builtin_prefetch(&c->stamp);
            __builtin_prefetch(&c->movedStep);
        }
}

void PhysicsWorld2D::Link(Object& object, Rigidbody2D* body, Collider2D* collider) {
    if (object.physicsEntry == 0) {
        if (freeEntries.empty()) {
            entries.emplace_back();
            object.physicsEntry = static_cast<uint32_t>(entries.size());
        } else {
            object.physicsEntry = freeEntries.back() + 1;
            freeEntries.pop_back();
        }
    }
    ObjectEntry& entry = entries[object.physicsEntry - 1];
    if (body) entry.bodies.push_back(body);
    if (collider) entry.colliders.push_back(collider);
}

void PhysicsWorld2D::Unlink(Object& object, Rigidbody2D* body, Collider2D* collider) {
    if (object.physicsEntry == 0) return;
    ObjectEntry& entry = entries[object.physicsEntry - 1];
    if (body) std::erase(entry.bodies, body);
    if (collider) std::erase(entry.colliders, collider);
    if (entry.bodies.empty() && entry.colliders.empty()) {
        freeEntries.push_back(object.physicsEntry - 1);
        object.physicsEntry = 0;
    }
}

void PhysicsWorld2D::QueueCollider(Collider2D& c) {
    if (c.queued) return;
    c.queued = true;
    queuedColliders.push_back(&c);
}

void PhysicsWorld2D::QueueBody(Rigidbody2D& rb) {
    if (rb.queued) return;
    rb.queued = true;
    queuedBodies.push_back(&rb);
}

void PhysicsWorld2D::MarkMassDirty(Rigidbody2D& rb) {
    rb.massDirty = true;
    if (rb.massListed) return;
    rb.massListed = true;
    massDirtyBodies.push_back(&rb);
}

// A change to a transform moves everything under it too.
void PhysicsWorld2D::VisitChanged(const Transform& t) {
    if (const uint32_t index = t.GetObject().physicsEntry) {
        const ObjectEntry& entry = entries[index - 1];
        for (Rigidbody2D* rb : entry.bodies)
            QueueBody(*rb);
        for (Collider2D* c : entry.colliders)
            QueueCollider(*c);
    }
    for (const Transform* child : t.Children())
        VisitChanged(*child);
}

void PhysicsWorld2D::SyncTransforms() {
    // Only what changed since the last look is read: the transforms that report a change, and the
    // colliders whose fields, layer or attachment did.
    runtime.TakeChangedTransforms(changedTransforms);
    for (const Transform* t : changedTransforms)
        if (t) VisitChanged(*t);
    // Code moved these; Box2D hears of them in registration order, as it always has.
    teleported.clear();
    for (Rigidbody2D* rb : queuedBodies) {
        rb->queued = false;
        const unsigned stamp = ChainStamp(rb->GetObject().transform);
        if (stamp != rb->stamp) teleported.emplace_back(rb, stamp);
    }
    queuedBodies.clear();
    std::sort(teleported.begin(), teleported.end(),
              [](const auto& x, const auto& y) { return x.first->order < y.first->order; });
    for (const auto& [rb, stamp] : teleported)
        SyncBody(*rb, stamp);
    // The colliders rebuilt in creation order, so fixtures come out the same way on every run.
    rebuilt.clear();
    for (Collider2D* c : queuedColliders) {
        c->queued = false;
        const Object& object = c->GetObject();
        ReadListening(*c, object);
        const unsigned stamp = ChainStamp(object.transform);
        if (NeedsSync(*c, object, stamp)) rebuilt.emplace_back(c, stamp);
    }
    queuedColliders.clear();
    std::sort(rebuilt.begin(), rebuilt.end(),
              [](const auto& x, const auto& y) { return x.first->id < y.first->id; });
    for (const auto& [c, stamp] : rebuilt)
        SyncCollider(*c, stamp);
    syncedAttachments = runtime.AttachedComponentCount();
    for (Rigidbody2D* rb : massDirtyBodies) {
        rb->massListed = false;
        if (rb->massDirty) ApplyMass(*rb);
    }
    massDirtyBodies.clear();
    for (SpringJoint2D* j : joints)
        SyncJoint(*j);
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb, unsigned stamp) {
    rb.stamp = stamp;
    b2Vec2 position;
    float angle = 0.0f;
    PoseOf(rb.GetTransform(), position, angle);
    rb.body->SetTransform(position, angle);
    if (rb.body->GetType() != b2_staticBody) rb.body->SetAwake(true);
}

void PhysicsWorld2D::ReadListening(Collider2D& c, const Object& object) {
    unsigned hooks = object.ComponentHookUnion();
    if (c.bodyElsewhere && c.body) hooks |= c.body->GetObject().ComponentHookUnion();
    c.listening = static_cast<uint16_t>(hooks);
}

bool PhysicsWorld2D::NeedsSync(const Collider2D& c, const Object& object, unsigned stamp) {
    return c.attachDirty || c.fieldsChanged || stamp != c.stamp || object.layer != c.builtLayer;
}

void PhysicsWorld2D::SyncCollider(Collider2D& c, unsigned stamp) {
    bool moved = stamp != c.stamp;
    if (c.attachDirty || moved) {
        Rigidbody2D* found = nullptr;
        for (const Transform* t = &c.GetTransform(); t && !found; t = t->Parent())
            if (Rigidbody2D* rb = t->GetObject().GetComponent<Rigidbody2D>(); rb && rb->body) found = rb;
        if (found != c.body) {
            DetachFixtures(c);
            c.body = found;
            if (found) {
                found->attached.push_back(&c);
                MarkMassDirty(*found);
            }
        }
        c.attachDirty = false;
    }
    b2Body* target = c.body ? c.body->body : c.ownBody;
    if (!target) {
        b2BodyDef def;
        PoseOf(c.GetTransform(), def.position, def.angle);
        c.ownBody = target = world->CreateBody(&def);
        c.bodyParts.clear();
        moved = true;
    } else if (!c.body && moved) {
        b2Vec2 position;
        float angle = 0.0f;
        PoseOf(c.GetTransform(), position, angle);
        target->SetTransform(position, angle);
    }
    c.stamp = stamp;

    scratchParts.clear();
    c.BuildParts(scratchParts);
    c.fieldsChanged = false;
    const bool outlineChanged = scratchParts != c.localParts;
    if (outlineChanged || moved || (c.fixtures.empty() && !scratchParts.empty())) {
        const Matrix4x4 toWorld = c.GetTransform().LocalToWorldMatrix();
        const b2Transform frame = target->GetTransform();
        Vector3 ax = toWorld.MultiplyVector({1.0f, 0.0f, 0.0f});
        Vector3 ay = toWorld.MultiplyVector({0.0f, 1.0f, 0.0f});
        const float radiusScale = std::max(std::hypot(ax.x, ax.y), std::hypot(ay.x, ay.y));
        const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0.0f;
        scratchBodyParts.assign(scratchParts.begin(), scratchParts.end());
        for (Collider2D::Part& part : scratchBodyParts) {
            for (int k = 0; k < part.count; ++k) {
                Vector2& p = part.points[static_cast<size_t>(k)];
                Vector3 w = toWorld.MultiplyPoint({p.x, p.y, 0.0f});
                p = FromB2(b2MulT(frame, b2Vec2(w.x, w.y)));
            }
            if (part.kind == Collider2D::Part::Kind::Circle) part.radius *= radiusScale;
            if (mirrored && part.kind == Collider2D::Part::Kind::Polygon)
                std::reverse(part.points.begin(), part.points.begin() + part.count);
        }
        if (c.fixtures.empty() || !SameParts(scratchBodyParts, c.bodyParts)) {
            for (b2Fixture* f : c.fixtures)
                f->GetBody()->DestroyFixture(f);
            c.fixtures.clear();
            c.bodyParts.swap(scratchBodyParts);
            BuildFixtures(c, *target);
        }
    }
    c.localParts.swap(scratchParts);
    if (c.isTrigger != c.builtTrigger) {
        for (b2Fixture* f : c.fixtures)
            f->SetSensor(c.isTrigger);
        c.builtTrigger = c.isTrigger;
        if (!c.isTrigger) ClearTriggerMarks(c);
    }
    if (c.GetObject().layer != c.builtLayer) {
        for (b2Fixture* f : c.fixtures)
            f->Refilter();
        c.builtLayer = c.GetObject().layer;
    }
    if (!SameMaterial(c.material, c.builtMaterial)) ApplyMaterial(c);
    ListStandingTrigger(c);
    c.bodyElsewhere = c.body && &c.body->GetObject() != &c.GetObject();
    ReadListening(c, c.GetObject());
    MarkPairsDirty(c);
    c.movedStep = step + 1; // the next look at pairs judges its trigger contacts afresh
}

// Contacts that stop being a sensor's go to the solver, which must find no mark in their tangent speed.
void PhysicsWorld2D::ClearTriggerMarks(Collider2D& c) {
    for (b2Fixture* f : c.fixtures)
        for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            if ((contact->GetFixtureA() == f || contact->GetFixtureB() == f) &&
                !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor())
                contact->SetTangentSpeed(0.0f);
        }
}

void PhysicsWorld2D::ApplyMaterial(Collider2D& c) {
    for (b2Fixture* f : c.fixtures) {
        f->SetFriction(c.material.Get().friction);
        f->SetRestitution(c.material.Get().bounciness);
        // Box2D mixes a contact's values when the contact begins; the ones under way take the new ones.
        for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next)
            if (edge->contact->GetFixtureA() == f || edge->contact->GetFixtureB() == f) {
                edge->contact->ResetFriction();
                edge->contact->ResetRestitution();
            }
    }
    c.builtMaterial = c.material;
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c, b2Body& target) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.material.Get().friction;
    def.restitution = c.material.Get().bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures.push_back(target.CreateFixture(&def));
    };
    for (const Collider2D::Part& part : c.bodyParts) {
        switch (part.kind) {
        case Collider2D::Part::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToB2(part.points[0]);
            circle.m_radius = part.radius;
            add(circle);
            break;
        }
        case Collider2D::Part::Kind::Edge: {
            if ((part.points[1] - part.points[0]).Magnitude() <= kWeldDistance) break;
            b2EdgeShape edge;
            edge.SetTwoSided(ToB2(part.points[0]), ToB2(part.points[1]));
            add(edge);
            break;
        }
        case Collider2D::Part::Kind::Polygon: {
            // Box2D falls back to a unit box on a degenerate outline; refuse those here instead.
            b2Vec2 kept[Collider2D::Part::kMaxPoints];
            int count = 0;
            for (int k = 0; k < part.count; ++k) {
                const b2Vec2 p = ToB2(part.points[static_cast<size_t>(k)]);
                bool close = false;
                for (int i = 0; i < count; ++i)
                    close = close || b2DistanceSquared(kept[i], p) < kWeldDistance * kWeldDistance;
                if (!close) kept[count++] = p;
            }
            float area = 0.0f;
            for (int i = 0; i < count; ++i)
                area += b2Cross(kept[i], kept[(i + 1) % count]);
            if (count < 3 || count > b2_maxPolygonVertices || std::fabs(area) * 0.5f <= kMinPolygonArea) {
                c.ReportBadShape("its outline is too small or thin once placed");
                break;
            }
            b2PolygonShape polygon;
            polygon.Set(kept, static_cast<int32>(count));
            add(polygon);
            break;
        }
        }
    }
    c.builtTrigger = c.isTrigger;
    c.builtLayer = c.GetObject().layer;
    c.builtMaterial = c.material;
    if (c.body) MarkMassDirty(*c.body);
}

void PhysicsWorld2D::DetachFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures)
        f->GetBody()->DestroyFixture(f);
    c.fixtures.clear();
    c.bodyParts.clear();
    if (c.ownBody) world->DestroyBody(c.ownBody);
    c.ownBody = nullptr;
    if (c.body) {
        auto& list = c.body->attached;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        MarkMassDirty(*c.body);
    }
}
void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty = false;
    if (rb.body->GetType() != b2_dynamicBody) return;
    rb.body->ResetMassData();
    b2MassData data;
    rb.body->GetMassData(&data);
    const float mass = rb.mass > 0.0f ? rb.mass : 1.0f;
    if (data.mass > 0.0f) {
        const float scale = mass / data.mass;
        data.I *= scale;
    } else {
        data.I = 0.0f;
    }
    data.mass = mass;
    if (rb.body->IsFixedRotation()) data.I = 0.0f;
    rb.body->SetMassData(&data);
}

void PhysicsWorld2D::SyncJoint(SpringJoint2D& j) {
    Rigidbody2D* own = j.GetObject().GetComponent<Rigidbody2D>();
    auto drop = [&] { DropJoint(j); };
    if (!own || !own->body) {
        if (!j.missingBodyReported)
            Log::Warning("SpringJoint2D needs an active Rigidbody2D on its object; it does nothing until one "
                         "is added.",
                         &j.GetObject());
        j.missingBodyReported = true;
        drop();
        return;
    }
    Rigidbody2D* other = j.connectedBody.Get();
    b2Body* bodyB = ground;
    if (other) {
        if (!other->body || other == own) {
            drop();
            return;
        }
        bodyB = other->body;
    }
    if (j.joint && (j.builtBodyA != own->body || j.builtBodyB != bodyB || !(j.builtAnchor == j.anchor) ||
                    !(j.builtConnectedAnchor == j.connectedAnchor) || j.builtCollision != j.enableCollision))
        drop();
    if (!j.joint) {
        b2DistanceJointDef def;
        def.bodyA = own->body;
        def.bodyB = bodyB;
        def.localAnchorA = ToB2(j.anchor);
        def.localAnchorB = ToB2(j.connectedAnchor);
        def.collideConnected = j.enableCollision;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
        if (j.autoConfigureDistance) {
            b2Vec2 a = own->body->GetWorldPoint(def.localAnchorA);
            b2Vec2 b = bodyB->GetWorldPoint(def.localAnchorB);
            j.distance = b2Distance(a, b);
        }
        def.length = std::max(j.distance, b2_linearSlop);
        j.joint = world->CreateJoint(&def);
        MarkBodyPairsDirty(*own);
        if (other) MarkBodyPairsDirty(*other);
        j.builtBodyA = own->body;
        j.builtBodyB = bodyB;
        j.builtAnchor = j.anchor;
        j.builtConnectedAnchor = j.connectedAnchor;
        j.builtCollision = j.enableCollision;
    }
    auto* spring = static_cast<b2DistanceJoint*>(j.joint);
    const float length = std::max(j.distance, b2_linearSlop);
    spring->SetLength(length);
    spring->SetMaxLength(FLT_MAX);
    if (j.frequency > 0.0f) {
        float stiffness = 0.0f, damping = 0.0f;
        b2LinearStiffness(stiffness, damping, j.frequency, std::max(0.0f, j.dampingRatio), own->body, bodyB);
        spring->SetMinLength(0.0f);
        spring->SetStiffness(stiffness);
        spring->SetDamping(damping);
    } else {
        // No frequency: a rigid rod at the distance.
        spring->SetMinLength(length);
        spring->SetMaxLength(length);
        spring->SetStiffness(0.0f);
        spring->SetDamping(0.0f);
    }
}

// Stepping

void PhysicsWorld2D::OnPhysicsStep() {
    const float dt = runtime.GetTime().fixedDeltaTime;
    if (!(dt > 0.0f)) return;
    SyncTransforms();
    BeforeStep(dt);
    world->Step(dt, kVelocityIterations, kPositionIterations);
    AfterStep();
    CollectPairs();
    stepEvents.clear();
    EndStepEvents(triggerPairs, true);
    EndStepEvents(collisionPairs, false);
    Deliver(stepEvents, nullptr);
}

void PhysicsWorld2D::BeforeStep(float dt) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        FetchBodyAhead(i, false);
        Rigidbody2D* rb = bodies[i];
        b2Body& body = *rb->body;
        rb->preStepVelocity = FromB2(body.GetLinearVelocity());
        if (body.GetType() == b2_staticBody) {
            if (rb->movePosition || rb->moveRotation) {
                const b2Vec2 p = rb->movePosition ? ToB2(*rb->movePosition) : body.GetPosition();
                const float a = rb->moveRotation ? *rb->moveRotation * Mathf::Deg2Rad : body.GetAngle();
                const float turn = a - body.GetAngle();
                body.SetTransform(p, a);
                Transform& t = rb->GetTransform();
                t.SetPosition({p.x, p.y, t.Position().z});
                if (turn != 0.0f)
                    t.SetRotation(Quaternion::AngleAxis(turn * Mathf::Rad2Deg, Vector3::Forward()) *
                                  t.Rotation());
                rb->stamp = ChainStamp(t);
                for (Collider2D* c : rb->attached) {
                    c->stamp = ChainStamp(c->GetTransform());
                    c->movedStep = step + 1;
                }
                MarkBodyPairsDirty(*rb);
            }
            rb->movePosition.reset();
            rb->moveRotation.reset();
            rb->preStepVelocity = Vector2{};
        }
        rb->frozenPosition = FromB2(body.GetPosition());
        rb->preStepAngle = body.GetAngle();
        if (body.GetType() == b2_staticBody) continue;
        if (rb->movePosition) {
            if (body.GetType() == b2_kinematicBody) rb->landAt = *rb->movePosition;
            rb->restoreVelocity = FromB2(body.GetLinearVelocity());
            body.SetLinearVelocity(1.0f / dt * (ToB2(*rb->movePosition) - body.GetPosition()));
            body.SetAwake(true);
            rb->movePosition.reset();
        }
        if (rb->moveRotation) {
            if (body.GetType() == b2_kinematicBody) rb->turnTo = *rb->moveRotation * Mathf::Deg2Rad;
            rb->restoreAngularVelocity = body.GetAngularVelocity();
            body.SetAngularVelocity((*rb->moveRotation * Mathf::Deg2Rad - body.GetAngle()) / dt);
            body.SetAwake(true);
            rb->moveRotation.reset();
        } else if (rb->constraints & RigidbodyConstraints2D::FreezeRotation) {
            body.SetAngularVelocity(0.0f); // Box2D still integrates a spin set on a fixed-rotation body
        }
        if (rb->constraints & RigidbodyConstraints2D::FreezePosition) {
            b2Vec2 v = body.GetLinearVelocity();
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0.0f;
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0.0f;
            body.SetLinearVelocity(v);
        }
        rb->awakeBefore = body.IsAwake();
    }
}

void PhysicsWorld2D::AfterStep() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        FetchBodyAhead(i, true);
        Rigidbody2D* rb = bodies[i];
        b2Body& body = *rb->body;
        if (body.GetType() == b2_staticBody) continue;
        // Asleep before and after: not moved. (One woken during the step is awake after it; one
        // that fell asleep in it moved first.)
        if (!rb->awakeBefore && !body.IsAwake()) continue;
        if (rb->restoreVelocity) body.SetLinearVelocity(ToB2(*rb->restoreVelocity));
        if (rb->restoreAngularVelocity) body.SetAngularVelocity(*rb->restoreAngularVelocity);
        rb->restoreVelocity.reset();
        rb->restoreAngularVelocity.reset();
        // Box2D caps the travel of one step; a kinematic move lands exactly where it was sent.
        if (rb->landAt || rb->turnTo)
            body.SetTransform(rb->landAt ? ToB2(*rb->landAt) : body.GetPosition(),
                              rb->turnTo.value_or(body.GetAngle()));
        rb->landAt.reset();
        rb->turnTo.reset();
        if (rb->constraints & RigidbodyConstraints2D::FreezePosition) {
            // Box2D has no per-axis lock: contacts may have pushed the body, so put the axis back.
            b2Vec2 p = body.GetPosition();
            b2Vec2 v = body.GetLinearVelocity();
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionX) {
                p.x = rb->frozenPosition.x;
                v.x = 0.0f;
            }
            if (rb->constraints & RigidbodyConstraints2D::FreezePositionY) {
                p.y = rb->frozenPosition.y;
                v.y = 0.0f;
            }
            if (!(FromB2(p) == FromB2(body.GetPosition()))) body.SetTransform(p, body.GetAngle());
            body.SetLinearVelocity(v);
        }

        const Vector2 position = FromB2(body.GetPosition());
        const float angle = body.GetAngle();
        if (position == rb->frozenPosition && angle == rb->preStepAngle) continue;
        Transform& t = rb->GetObject().transform;
        if (t.Parent()) {
            const Vector3 old = t.Position();
            t.SetPosition({position.x, position.y, old.z});
        } else {
            t.SetSimulatedLocalPosition({position.x, position.y, t.LocalPosition().z});
        }
        if (angle != rb->preStepAngle) {
            // The turn about the view axis composed onto the rotation, written out: this runs for
            // every turning body every step.
            const float degrees = (angle - rb->preStepAngle) * Mathf::Rad2Deg;
            const float half = degrees * Mathf::Deg2Rad * 0.5f;
            float s, w;
            HalfTurn(half, s, w);
            const Quaternion q = t.Parent() ? t.Rotation() : t.LocalRotation();
            const Quaternion turned{w * q.x - s * q.y, w * q.y + s * q.x, w * q.z + s * q.w,
                                    w * q.w - s * q.z};
            if (t.Parent())
                t.SetRotation(turned);
            else
                t.SetSimulatedLocalRotation(turned);
        }
        // The simulation moved these, not game code: no teleport at the next sync.
        rb->stamp = ChainStamp(t);
        for (Collider2D* c : rb->attached) {
            c->stamp = c->bodyElsewhere ? ChainStamp(c->GetObject().transform) : rb->stamp;
            c->movedStep = step + 1;
            // Box2D's contacts cover a moving dynamic body's pairs, all but a few kinds.
            if (body.GetType() != b2_dynamicBody || NeedsHandPairs(*c, body)) MarkPairsDirty(*c);
        }
    }
}

// Contacts

void PhysicsWorld2D::MarkPairsDirty(Collider2D& c) {
    if (c.pairsDirty) return;
    c.pairsDirty = true;
    pairsDirty.push_back(&c);
}

void PhysicsWorld2D::MarkBodyPairsDirty(Rigidbody2D& rb) {
    for (Collider2D* c : rb.attached)
        MarkPairsDirty(*c);
}

bool PhysicsWorld2D::NeedsHandPairs(const Collider2D& c, const b2Body& body) {
    return c.shapeKind == Collider2D::ShapeKind::Edge || body.GetJointList();
}

// Whether Box2D keeps a contact for the two fixtures, as its broadphase does: one body dynamic, no
// joint between them that turns collision off, and not two edges.
bool PhysicsWorld2D::Box2DPairs(const b2Fixture& a, const b2Fixture& b) {
    const b2Body* bodyA = a.GetBody();
    const b2Body* bodyB = b.GetBody();
    if (bodyA->GetType() != b2_dynamicBody && bodyB->GetType() != b2_dynamicBody) return false;
    if (a.GetType() == b2Shape::e_edge && b.GetType() == b2Shape::e_edge) return false;
    for (const b2JointEdge* edge = bodyB->GetJointList(); edge; edge = edge->next)
        if (edge->other == bodyA && !edge->joint->GetCollideConnected()) return false;
    return true;
}

void PhysicsWorld2D::CollectPairs() {
    ++step;
    triggerPairs.CompactOrder();
    collisionPairs.CompactOrder();
    // Contacts, their fixtures, and the fixtures' bounds, shapes, bodies and colliders lie apart in
    // memory: each level is fetched a contact ahead of the next one, so that all of it is at hand
    // when the contact's turn comes. ahead[0] is the contact looked at.
    constexpr int kAhead = 8;
    b2Contact* ahead[kAhead];
    b2Contact* walk = world->GetContactList();
    for (b2Contact*& slot : ahead) {
        slot = walk;
        walk = walk ? walk->GetNext() : nullptr;
    }
    while (b2Contact* contact = ahead[0]) {
        b2Contact* newest = ahead[kAhead - 1] ? ahead[kAhead - 1]->GetNext() : nullptr;
        __builtin_prefetch(newest);
        if (b2Contact* c = ahead[5]) {
            __builtin_prefetch(c->GetFixtureA());
            __builtin_prefetch(c->GetFixtureB());
        }
        if (b2Contact* c = ahead[3]) {
            b2Fixture* fixtures[2] = {c->GetFixtureA(), c->GetFixtureB()};
            const bool sensor = fixtures[0]->IsSensor() || fixtures[1]->IsSensor();
            const int32 child[2] = {c->GetChildIndexA(), c->GetChildIndexB()};
            for (int k = 0; k < 2; ++k) {
                b2Fixture* f = fixtures[k];
                if (Collider2D* owner = ColliderOf(f)) {
                    __builtin_prefetch(&owner->movedStep);
                    __builtin_prefetch(&owner->listening);
                }
                if (!sensor) continue;
                __builtin_prefetch(&f->GetAABB(child[k]));
                __builtin_prefetch(&f->GetBody()->GetTransform());
                const char* shape = reinterpret_cast<const char*>(f->GetShape());
                __builtin_prefetch(shape);
                __builtin_prefetch(shape + 64);
                __builtin_prefetch(shape + 128);
            }
        }
        for (int k = 0; k + 1 < kAhead; ++k)
            ahead[k] = ahead[k + 1];
        ahead[kAhead - 1] = newest;

        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) {
            CollectTriggerContact(*contact, *fa, *fb);
        } else if (contact->IsTouching() && contact->IsEnabled()) {
            Collider2D* ca = ColliderOf(fa);
            Collider2D* cb = ColliderOf(fb);
            if (!ca || !cb || ca == cb) continue;
            TouchPair(collisionPairs, *ca, *cb, contact);
        }
    }
    RefreshHandPairs();
    for (HandPair& p : handPairs)
        p.slot = TouchPair(triggerPairs, *p.a, *p.b, nullptr, p.slot);
}

// Box2D judged this contact before the bodies moved; a trigger pair is judged where they are now, by
// the shapes without their skin. A contact whose sides neither moved nor changed since its last look
// keeps what that look found.
void PhysicsWorld2D::CollectTriggerContact(b2Contact& contact, b2Fixture& fa, b2Fixture& fb) {
    const b2AABB& boundsA = fa.GetAABB(contact.GetChildIndexA());
    const b2AABB& boundsB = fb.GetAABB(contact.GetChildIndexB());
    if (!b2TestOverlap(boundsA, boundsB)) {
        contact.SetTangentSpeed(kApart);
        return;
    }
    Collider2D* ca = ColliderOf(&fa);
    Collider2D* cb = ColliderOf(&fb);
    if (!ca || !cb || ca == cb) return;
    const float mark = contact.GetTangentSpeed();
    const bool still = mark != 0.0f && !MovedThisStep(*ca) && !MovedThisStep(*cb);
    // A circle clear of the other side's bounds is apart before the other shape is read.
    const bool clear =
        !still && ((ca->shapeKind == Collider2D::ShapeKind::Circle && CircleClearOf(fa, boundsB)) ||
                   (cb->shapeKind == Collider2D::ShapeKind::Circle && CircleClearOf(fb, boundsA)));
    // No layer test: a layer change refilters the collider's contacts before the step, and Box2D drops
    // the ones the layer matrix rules out before it keeps any.
    if (still ? mark < 0.0f : clear || !FixturesOverlap(fa, fb)) {
        contact.SetTangentSpeed(kApart);
        return;
    }
    contact.SetTangentSpeed(SlotMark(TouchPair(triggerPairs, *ca, *cb, nullptr, MarkedSlot(mark))));
}

uint32_t PhysicsWorld2D::TouchPair(ContactPairTable& table, Collider2D& x, Collider2D& y, b2Contact* contact,
                                   uint32_t known) {
    const bool swapped = x.id > y.id;
    Collider2D& first = swapped ? y : x;
    Collider2D& second = swapped ? x : y;
    const ContactPairTable::Key key{first.id, second.id};
    uint32_t slot = known != ContactPairTable::kNone && table.Holds(known, key) ? known : table.Find(key);
    bool firstThisStep = true;
    if (slot == ContactPairTable::kNone) {
        slot = table.Add(key, first, second, step);
        ++first.pairCount;
        ++second.pairCount;
    } else {
        ContactPairTable::Pair& pair = table.At(slot);
        firstThisStep = pair.seen != step;
        pair.seen = step;
    }
    ContactPairTable::Pair& pair = table.At(slot);
    pair.listening = static_cast<uint16_t>(first.listening | second.listening);
    if (!contact) return slot;
    if (firstThisStep) {
        pair.points.clear();
        Vector2 va = first.body ? first.body->preStepVelocity : Vector2{};
        Vector2 vb = second.body ? second.body->preStepVelocity : Vector2{};
        pair.relativeVelocity = vb - va;
    }
    // Points are gathered only for pairs some component may hear of.
    constexpr unsigned kWithPoints = ComponentHooks::CollisionEnter | ComponentHooks::CollisionStay;
    if (!((first.listening | second.listening) & kWithPoints) &&
        runtime.AttachedComponentCount() == syncedAttachments) {
        pair.pointsSkipped = true;
        return slot;
    }
    if (firstThisStep) pair.pointsSkipped = false;
    AddPoints(pair, contact, swapped);
    return slot;
}

void PhysicsWorld2D::AddPoints(ContactPairTable::Pair& pair, b2Contact* contact, bool swapped) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Vector2 normal = FromB2(manifold.normal); // from fixture A towards B
    if (swapped) normal = -normal;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        pair.points.push_back({FromB2(manifold.points[i]), normal, manifold.separations[i]});
}

// A component able to hear of the pair came after its points were passed over: they are gathered
// now, from the same contacts in the same order, as long as those are still there.
void PhysicsWorld2D::GatherSkippedPoints(ContactPairTable::Pair& pair) {
    pair.pointsSkipped = false;
    pair.points.clear();
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* ca = ColliderOf(contact->GetFixtureA());
        Collider2D* cb = ColliderOf(contact->GetFixtureB());
        if (ca == pair.a && cb == pair.b)
            AddPoints(pair, contact, false);
        else if (ca == pair.b && cb == pair.a)
            AddPoints(pair, contact, true);
    }
}

void PhysicsWorld2D::RefreshHandPairs() {
    if (pairsDirty.empty()) return;
    // The pairs of the colliders looked up again are found afresh, as the kinematic walkers' are every
    // step; one found again keeps its slot in the trigger table instead of being looked up there.
    droppedHandPairs.clear();
    std::erase_if(handPairs, [this](const HandPair& p) {
        if (!p.a->pairsDirty && !p.b->pairsDirty) return false;
        if (p.slot != ContactPairTable::kNone) droppedHandPairs.push_back(p);
        return true;
    });
    for (Collider2D* c : pairsDirty)
        QueryHandPairs(*c);
    for (Collider2D* c : pairsDirty)
        c->pairsDirty = false;
    pairsDirty.clear();
}

void PhysicsWorld2D::QueryHandPairs(Collider2D& x) {
    if (x.fixtures.empty()) return;
    found.clear();
    // A solid collider on a body that is not dynamic, not joined and not an edge can pair by hand only
    // with a trigger on such a body: those few are looked at instead of the whole broadphase.
    const b2Body& body = *x.fixtures.front()->GetBody();
    const bool fewCandidates = !x.isTrigger && body.GetType() != b2_dynamicBody && !body.GetJointList() &&
                               x.fixtures.front()->GetType() != b2Shape::e_edge &&
                               standingTriggers.size() <= kMaxListedTriggers;
    for (b2Fixture* f : x.fixtures) {
        gathered.clear();
        if (fewCandidates) {
            const b2AABB& box = f->GetAABB(0);
            for (Collider2D* trigger : standingTriggers)
                for (b2Fixture* g : trigger->fixtures)
                    if (b2TestOverlap(box, g->GetAABB(0))) gathered.push_back(g);
        } else {
            GatherInto gather(gathered);
            world->QueryAABB(&gather, f->GetAABB(0));
        }
        for (b2Fixture* g : gathered) {
            Collider2D* y = ColliderOf(g);
            if (!y || y == &x || g->GetBody() == f->GetBody()) continue;
            if (!x.isTrigger && !y->isTrigger) continue;
            if (y->pairsDirty && y->id < x.id) continue; // looked up from y's side
            if (Box2DPairs(*f, *g)) continue;
            if (!LayersCollide(x.builtLayer, y->builtLayer)) continue;
            if (std::find(found.begin(), found.end(), y) != found.end()) continue;
            if (!FixturesOverlap(*f, *g)) continue;
            found.push_back(y);
            HandPair pair = x.id < y->id ? HandPair{&x, y} : HandPair{y, &x};
            for (const HandPair& before : droppedHandPairs)
                if (before.a == pair.a && before.b == pair.b) {
                    pair.slot = before.slot;
                    break;
                }
            handPairs.push_back(pair);
        }
    }
}

// Keeps the list of triggers on bodies that are not dynamic in step with a collider's state.
void PhysicsWorld2D::ListStandingTrigger(Collider2D& c) {
    const bool standing = c.world == this && c.builtTrigger && !c.fixtures.empty() &&
                          c.fixtures.front()->GetBody()->GetType() != b2_dynamicBody;
    if (standing == c.standingTrigger) return;
    c.standingTrigger = standing;
    if (standing)
        standingTriggers.push_back(&c);
    else
        std::erase(standingTriggers, &c);
}

void PhysicsWorld2D::EndStepEvents(ContactPairTable& table, bool triggers) {
    // Exits first, so that moving from one area into the next reads as leaving, then entering.
    const EventKind exit = triggers ? EventKind::TriggerExit : EventKind::CollisionExit;
    const EventKind enter = triggers ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    const EventKind stay = triggers ? EventKind::TriggerStay : EventKind::CollisionStay;
    const unsigned stayHook = HookOf(stay);
    table.EndStep(
        step,
        [&](const ContactPairTable::Pair& pair) {
            stepEvents.push_back({exit, pair.key, ContactPairTable::kNone, pair.a, pair.b, pair.heardA,
                                  pair.heardB, pair.relativeVelocity});
            --pair.a->pairCount;
            --pair.b->pairCount;
        },
        [&](uint32_t slot, bool isNew) {
            const ContactPairTable::Pair& pair = table.At(slot);
            Event& e = stepEvents.emplace_back(
                Event{isNew ? enter : stay, pair.key, slot, pair.a, pair.b, false, false, {}});
            // A stay both sides have heard of before, which no component of either may hear now,
            // changes nothing: it is passed over unless a component is added before its turn.
            e.quiet = !isNew && pair.heardA && pair.heardB && !(pair.listening & stayHook);
        });
}

void PhysicsWorld2D::Deliver(const std::vector<Event>& events, const std::vector<EventGuard>* guards) {
    ++deliveryDepth;
    const uint64_t freed = runtime.FreedComponentCount();
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.quiet && runtime.AttachedComponentCount() == syncedAttachments) continue;
        const bool exit = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
        const bool trigger = e.kind == EventKind::TriggerEnter || e.kind == EventKind::TriggerStay;
        const unsigned hook = HookOf(e.kind);
        for (int side = 0; side < 2; ++side) {
            // Checked before each side: a handler may have ended the pair (a collider switched off),
            // and its exit has gone out already.
            if (guards) {
                if (!(*guards)[i].a || !(*guards)[i].b) break;
            } else if (runtime.FreedComponentCount() != freed) {
                // The step's calls hold plain pointers; nothing is freed during a frame, but if it ever
                // were, stopping is the only safe course.
                Log::Error("Contact calls of this physics step stopped: components were freed during them.");
                --deliveryDepth;
                return;
            }
            Collider2D& self = side == 0 ? *e.a : *e.b;
            Collider2D& other = side == 0 ? *e.b : *e.a;
            // Most sides have nobody to tell; while no component was added since their hooks were
            // read, that is known without looking at their objects.
            const bool heard =
                !(runtime.AttachedComponentCount() == syncedAttachments && !(self.listening & hook));
            if (exit) {
                if ((side == 0 ? e.heardA : e.heardB) && heard) DeliverOne(e, self, other, side == 0, hook);
                continue;
            }
            ContactPairTable& table = trigger ? triggerPairs : collisionPairs;
            if (!table.Holds(e.slot, e.key)) break;
            ContactPairTable::Pair& pair = table.At(e.slot);
            (side == 0 ? pair.heardA : pair.heardB) = true;
            if (heard) DeliverOne(e, self, other, side == 0, hook);
        }
    }
    --deliveryDepth;
}

// Contact calls go to every component of the collider's object, and of its body's object when that is
// another one. They go to disabled components too: a component switched off (as the hero's controller
// is during scripted walks) still learns that it entered, stays in or left an area, so its state is
// right when it is switched back on. Objects that are inactive get nothing. A component whose class
// leaves the call empty is skipped, which changes nothing but the cost.
unsigned PhysicsWorld2D::HookOf(EventKind kind) {
    switch (kind) {
    case EventKind::TriggerEnter:
        return ComponentHooks::TriggerEnter;
    case EventKind::TriggerStay:
        return ComponentHooks::TriggerStay;
    case EventKind::TriggerExit:
        return ComponentHooks::TriggerExit;
    case EventKind::CollisionEnter:
        return ComponentHooks::CollisionEnter;
    case EventKind::CollisionStay:
        return ComponentHooks::CollisionStay;
    case EventKind::CollisionExit:
        return ComponentHooks::CollisionExit;
    }
    return 0;
}

void PhysicsWorld2D::DeliverOne(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA,
                                unsigned hook) {
    Object* receivers[2] = {&self.GetObject(), nullptr};
    if (self.body && &self.body->GetObject() != &self.GetObject()) receivers[1] = &self.body->GetObject();
    const unsigned heard =
        receivers[0]->ComponentHookUnion() | (receivers[1] ? receivers[1]->ComponentHookUnion() : 0u);
    if (!(heard & hook)) return;

    const bool isCollision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay ||
                             e.kind == EventKind::CollisionExit;
    Collision2D nested;
    Collision2D& collision = deliveryDepth > 1 ? nested : outerCollision;
    if (isCollision) {
        ContactPairTable::Pair* pair =
            e.kind == EventKind::CollisionExit ? nullptr : &collisionPairs.At(e.slot);
        if (pair && pair->pointsSkipped) GatherSkippedPoints(*pair);
        const Vector2 relative = pair ? pair->relativeVelocity : e.relativeVelocity;
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.body;
        collision.relativeVelocity = selfIsA ? relative : -relative;
        collision.contacts.clear();
        if (pair)
            for (ContactPoint2D p : pair->points) {
                if (selfIsA) p.normal = -p.normal;
                collision.contacts.push_back(p);
            }
    }
    Ref<Collider2D> otherRef(other);
    for (Object* receiver : receivers) {
        if (!receiver || !(receiver->ComponentHookUnion() & hook) || !receiver->ActiveInHierarchy()) continue;
        // Only the components there now are called; nested calls stack theirs above these.
        const size_t base = targets.size();
        for (const auto& c : receiver->Components())
            if (c->Hooks() & hook) targets.emplace_back(c.get());
        const size_t end = targets.size();
        for (size_t i = base; i < end; ++i) {
            Component* c = targets[i].Get();
            if (!c || !otherRef) continue;
            switch (e.kind) {
            case EventKind::TriggerEnter:
                c->OnTriggerEnter2D(other);
                break;
            case EventKind::TriggerStay:
                c->OnTriggerStay2D(other);
                break;
            case EventKind::TriggerExit:
                c->OnTriggerExit2D(other);
                break;
            case EventKind::CollisionEnter:
                c->OnCollisionEnter2D(collision);
                break;
            case EventKind::CollisionStay:
                c->OnCollisionStay2D(collision);
                break;
            case EventKind::CollisionExit:
                c->OnCollisionExit2D(collision);
                break;
            }
        }
        targets.resize(base);
    }
}

// Queries

void PhysicsWorld2D::SortHits(std::vector<RaycastHit2D>& hits, bool all) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->id < y.collider->id;
    });
    if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask, bool all) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) {
        Log::Warning("Physics2D.OverlapPoint: the point is not a finite number; nothing is reported.");
        return out;
    }
    SyncTransforms();
    Gather gather;
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    world->QueryAABB(&gather, box);
    for (b2Fixture* f : gather.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !MaskHas(layerMask, c->GetObject().layer)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (f->TestPoint(ToB2(point))) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->id < y->id; });
    if (!all && out.size() > 1) out.erase(out.begin() + 1, out.end());
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapShape(const b2Shape& shape, Vector2 point, float angle,
                                                      int layerMask, bool all) {
    std::vector<Collider2D*> out;
    SyncTransforms();
    b2Transform xf(ToB2(point), b2Rot(angle * Mathf::Deg2Rad));
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    Gather gather;
    world->QueryAABB(&gather, box);
    for (b2Fixture* f : gather.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !MaskHas(layerMask, c->GetObject().layer)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (ShapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), shape, xf)) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->id < y->id; });
    if (!all && out.size() > 1) out.erase(out.begin() + 1, out.end());
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircle(Vector2 point, float radius, int layerMask, bool all) {
    if (!Finite(point) || !std::isfinite(radius)) {
        Log::Warning(
            "Physics2D.OverlapCircle: the circle is not made of finite numbers; nothing is reported.");
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = std::max(0.0f, radius);
    return OverlapShape(circle, point, 0.0f, layerMask, all);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask,
                                                    bool all) {
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) {
        Log::Warning("Physics2D.OverlapBox: the box is not made of finite numbers; nothing is reported.");
        return {};
    }
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kWeldDistance),
                 std::max(std::fabs(size.y) * 0.5f, kWeldDistance));
    box.m_radius = 0.0f;
    return OverlapShape(box, point, angle, layerMask, all);
}

std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  int layerMask, bool all) {
    std::vector<RaycastHit2D> hits;
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
        Log::Warning("Physics2D.Raycast: the ray is not made of finite numbers; nothing is reported.");
        return hits;
    }
    distance = std::clamp(distance, 0.0f, 100000.0f);
    const Vector2 dir = direction.Normalized();
    // Whatever lies under the origin is hit first, at distance 0: a ray that starts inside reports
    // that collider, and a ray with no direction or length is a point query.
    for (Collider2D* c : OverlapPoint(origin, layerMask, true)) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->body;
        hit.point = hit.centroid = origin;
        hit.normal = -dir;
        hits.push_back(hit);
    }
    if (!(dir.SqrMagnitude() > 0.0f) || distance <= 0.0f) {
        if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
        return hits;
    }
    RayGather gather;
    world->RayCast(&gather, ToB2(origin), ToB2(origin + dir * distance));
    for (const RayGather::Hit& h : gather.hits) {
        Collider2D* c = ColliderOf(h.fixture);
        if (!c || !MaskHas(layerMask, c->GetObject().layer)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->body;
        hit.point = FromB2(h.point);
        hit.normal = FromB2(h.normal);
        hit.fraction = h.fraction;
        hit.distance = h.fraction * distance;
        hit.centroid = hit.point;
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& x) { return x.collider == c; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    }
    SortHits(hits, all);
    return hits;
}

std::vector<RaycastHit2D> PhysicsWorld2D::CastShape(const b2Shape& shape, Vector2 origin, float angle,
                                                    Vector2 direction, float distance, int layerMask,
                                                    bool all) {
    std::vector<RaycastHit2D> hits;
    SyncTransforms();
    distance = std::clamp(distance, 0.0f, 100000.0f);
    const Vector2 dir = direction.Normalized();
    const bool still = !(dir.SqrMagnitude() > 0.0f) || distance <= 0.0f;
    const b2Transform start(ToB2(origin), b2Rot(angle * Mathf::Deg2Rad));
    const b2Vec2 translation = still ? b2Vec2_zero : ToB2(dir * distance);
    b2AABB box, end;
    shape.ComputeAABB(&box, start, 0);
    end = box;
    end.lowerBound += translation;
    end.upperBound += translation;
    box.Combine(end);
    Gather gather;
    world->QueryAABB(&gather, box);

    for (b2Fixture* f : gather.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || !MaskHas(layerMask, c->GetObject().layer)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->body;
        const b2Transform xf = f->GetBody()->GetTransform();
        Vector2 witness;
        if (ShapesOverlap(*f->GetShape(), xf, shape, start, &witness)) {
            hit.point = witness;
            hit.centroid = origin;
            hit.normal = -dir;
        } else {
            if (still) continue;
            b2ShapeCastInput input;
            input.proxyA.Set(f->GetShape(), 0);
            input.proxyA.m_radius = SolidRadius(*f->GetShape());
            input.proxyB.Set(&shape, 0);
            input.proxyB.m_radius = SolidRadius(shape);
            input.transformA = xf;
            input.transformB = start;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f) continue;
            hit.point = FromB2(output.point);
            hit.normal = FromB2(output.normal);
            hit.fraction = output.lambda;
            hit.distance = output.lambda * distance;
            hit.centroid = origin + dir * hit.distance;
        }
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& x) { return x.collider == c; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    }
    SortHits(hits, all);
    return hits;
}

std::vector<RaycastHit2D> PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                     float distance, int layerMask, bool all) {
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius) || std::isnan(distance)) {
        Log::Warning("Physics2D.CircleCast: the cast is not made of finite numbers; nothing is reported.");
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = std::max(0.0f, radius);
    return CastShape(circle, origin, 0.0f, direction, distance, layerMask, all);
}

std::vector<RaycastHit2D> PhysicsWorld2D::BoxCast(Vector2 origin, Vector2 size, float angle,
                                                  Vector2 direction, float distance, int layerMask,
                                                  bool all) {
    if (!Finite(origin) || !Finite(size) || !Finite(direction) || !std::isfinite(angle) ||
        std::isnan(distance)) {
        Log::Warning("Physics2D.BoxCast: the cast is not made of finite numbers; nothing is reported.");
        return {};
    }
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kWeldDistance),
                 std::max(std::fabs(size.y) * 0.5f, kWeldDistance));
    box.m_radius = 0.0f;
    return CastShape(box, origin, angle, direction, distance, layerMask, all);
}

bool PhysicsWorld2D::ColliderOverlapsPoint(Collider2D& collider, Vector2 point) {
    SyncTransforms();
    for (b2Fixture* f : collider.fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

void PhysicsWorld2D::ColliderBounds(Collider2D& collider, Vector2& min, Vector2& max) {
    SyncTransforms();
    min = max = Vector2{};
    bool first = true;
    for (b2Fixture* f : collider.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        if (first) {
            min = FromB2(box.lowerBound);
            max = FromB2(box.upperBound);
            first = false;
        } else {
            min = {std::min(min.x, box.lowerBound.x), std::min(min.y, box.lowerBound.y)};
            max = {std::max(max.x, box.upperBound.x), std::max(max.y, box.upperBound.y)};
        }
    }
}

} // namespace engine
