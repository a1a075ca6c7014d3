#include "engine/physics/PhysicsWorld2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include <algorithm>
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
        if (a[i].kind != b[i].kind || a[i].points.size() != b[i].points.size()) return false;
        if (std::fabs(a[i].radius - b[i].radius) > kPartTolerance) return false;
        for (size_t k = 0; k < a[i].points.size(); ++k)
            if (std::fabs(a[i].points[k].x - b[i].points[k].x) > kPartTolerance ||
                std::fabs(a[i].points[k].y - b[i].points[k].y) > kPartTolerance)
                return false;
    }
    return true;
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
    return output.distance <= SolidRadius(a) + SolidRadius(b) + 1e-6f;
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
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        return owner.LayersCollide(ca->GetObject().layer, cb->GetObject().layer);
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
        b->body = nullptr;
        b->world = nullptr;
        b->attached.clear();
    }
    for (Collider2D* c : colliders) {
        c->fixtures.clear();
        c->ownBody = nullptr;
        c->body = nullptr;
        c->world = nullptr;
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
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->fixtures)
            f->Refilter();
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
    rb.massDirty = true;
    bodies.push_back(&rb);
    attachmentsDirty = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body) return;
    rb.velocity = FromB2(rb.body->GetLinearVelocity());
    rb.angularVelocity = rb.body->GetAngularVelocity() * Mathf::Rad2Deg;
    // Destroying the body destroys the fixtures hanging on it; the colliders build again on their own.
    for (Collider2D* c : rb.attached) {
        c->fixtures.clear();
        c->bodyParts.clear();
        c->body = nullptr;
        c->attachDirty = true;
    }
    rb.attached.clear();
    world->DestroyBody(rb.body);
    rb.body = nullptr;
    rb.world = nullptr;
    rb.movePosition.reset();
    rb.moveRotation.reset();
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
    attachmentsDirty = true;
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    c.world = this;
    if (c.id == 0) c.id = nextColliderId++;
    c.attachDirty = true;
    c.stamp = 0;
    c.localParts.clear();
    c.bodyParts.clear();
    colliders.push_back(&c);
    // Keep registration order equal to creation order, so pairs and hits sort the same way on every run.
    std::stable_sort(colliders.begin(), colliders.end(),
                     [](const Collider2D* x, const Collider2D* y) { return x->id < y->id; });
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    std::vector<Event> events;
    for (auto* pairs : {&triggerPairs, &collisionPairs}) {
        const bool triggers = pairs == &triggerPairs;
        for (auto it = pairs->begin(); it != pairs->end();) {
            if (it->first.a == c.id || it->first.b == c.id) {
                Pair exit = std::move(it->second);
                exit.points.clear();
                events.push_back({triggers ? EventKind::TriggerExit : EventKind::CollisionExit, it->first,
                                  std::move(exit)});
                it = pairs->erase(it);
            } else {
                ++it;
            }
        }
    }
    DetachFixtures(c);
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
    c.world = nullptr;
    c.localParts.clear();
    c.bodyParts.clear();
    // Raised now, while both colliders still exist: a destroyed one is gone by the next step.
    Deliver(events);
    c.body = nullptr;
}

void PhysicsWorld2D::AddJoint(SpringJoint2D& joint) {
    joint.world = this;
    joints.push_back(&joint);
}

void PhysicsWorld2D::RemoveJoint(SpringJoint2D& joint) {
    if (joint.joint) world->DestroyJoint(joint.joint);
    joint.joint = nullptr;
    joint.world = nullptr;
    joints.erase(std::remove(joints.begin(), joints.end(), &joint), joints.end());
}

// Syncing

void PhysicsWorld2D::SyncTransforms() {
    for (Rigidbody2D* rb : bodies)
        SyncBody(*rb);
    const bool reattach = attachmentsDirty;
    attachmentsDirty = false;
    for (Collider2D* c : colliders) {
        if (reattach) c->attachDirty = true;
        SyncCollider(*c);
    }
    for (Rigidbody2D* rb : bodies)
        if (rb->massDirty) ApplyMass(*rb);
    for (SpringJoint2D* j : joints)
        SyncJoint(*j);
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
    unsigned stamp = ChainStamp(rb.GetTransform());
    if (stamp == rb.stamp) return;
    rb.stamp = stamp;
    b2Vec2 position;
    float angle = 0.0f;
    PoseOf(rb.GetTransform(), position, angle);
    rb.body->SetTransform(position, angle);
    if (rb.body->GetType() != b2_staticBody) rb.body->SetAwake(true);
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    const unsigned stamp = ChainStamp(c.GetTransform());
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
                found->massDirty = true;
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
    const bool outlineChanged = scratchParts != c.localParts;
    if (outlineChanged || moved || (c.fixtures.empty() && !scratchParts.empty())) {
        const Matrix4x4 toWorld = c.GetTransform().LocalToWorldMatrix();
        const b2Transform frame = target->GetTransform();
        Vector3 ax = toWorld.MultiplyVector({1.0f, 0.0f, 0.0f});
        Vector3 ay = toWorld.MultiplyVector({0.0f, 1.0f, 0.0f});
        const float radiusScale = std::max(std::hypot(ax.x, ax.y), std::hypot(ay.x, ay.y));
        const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0.0f;
        std::vector<Collider2D::Part> inBody = scratchParts;
        for (Collider2D::Part& part : inBody) {
            for (Vector2& p : part.points) {
                Vector3 w = toWorld.MultiplyPoint({p.x, p.y, 0.0f});
                p = FromB2(b2MulT(frame, b2Vec2(w.x, w.y)));
            }
            if (part.kind == Collider2D::Part::Kind::Circle) part.radius *= radiusScale;
            if (mirrored && part.kind == Collider2D::Part::Kind::Polygon)
                std::reverse(part.points.begin(), part.points.end());
        }
        if (c.fixtures.empty() || !SameParts(inBody, c.bodyParts)) {
            for (b2Fixture* f : c.fixtures)
                f->GetBody()->DestroyFixture(f);
            c.fixtures.clear();
            c.bodyParts = std::move(inBody);
            BuildFixtures(c, *target);
        }
        c.localParts.swap(scratchParts);
    }
    if (c.isTrigger != c.builtTrigger) {
        for (b2Fixture* f : c.fixtures)
            f->SetSensor(c.isTrigger);
        c.builtTrigger = c.isTrigger;
    }
    if (c.GetObject().layer != c.builtLayer) {
        for (b2Fixture* f : c.fixtures)
            f->Refilter();
        c.builtLayer = c.GetObject().layer;
    }
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c, b2Body& target) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.material.friction;
    def.restitution = c.material.bounciness;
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
        case Collider2D::Part::Kind::Edge:
            for (size_t i = 0; i + 1 < part.points.size(); ++i) {
                if ((part.points[i + 1] - part.points[i]).Magnitude() <= kWeldDistance) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(ToB2(part.points[i]), ToB2(part.points[i + 1]));
                add(edge);
            }
            break;
        case Collider2D::Part::Kind::Polygon: {
            // Box2D falls back to a unit box on a degenerate outline; refuse those here instead.
            std::vector<b2Vec2> kept;
            for (Vector2 p : part.points) {
                bool close = false;
                for (const b2Vec2& k : kept)
                    close = close || b2DistanceSquared(k, ToB2(p)) < kWeldDistance * kWeldDistance;
                if (!close) kept.push_back(ToB2(p));
            }
            float area = 0.0f;
            for (size_t i = 0; i < kept.size(); ++i)
                area += b2Cross(kept[i], kept[(i + 1) % kept.size()]);
            if (kept.size() < 3 || kept.size() > b2_maxPolygonVertices ||
                std::fabs(area) * 0.5f <= kMinPolygonArea) {
                c.ReportBadShape("its outline is too small or thin once placed");
                break;
            }
            b2PolygonShape polygon;
            polygon.Set(kept.data(), static_cast<int32>(kept.size()));
            add(polygon);
            break;
        }
        }
    }
    c.builtTrigger = c.isTrigger;
    c.builtLayer = c.GetObject().layer;
    if (c.body) c.body->massDirty = true;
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
        c.body->massDirty = true;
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
    if (!own || !own->body) {
        if (!j.missingBodyReported)
            Log::Warning("SpringJoint2D needs an active Rigidbody2D on its object; it does nothing until one "
                         "is added.",
                         &j.GetObject());
        j.missingBodyReported = true;
        if (j.joint) world->DestroyJoint(j.joint);
        j.joint = nullptr;
        return;
    }
    Rigidbody2D* other = j.connectedBody.Get();
    b2Body* bodyB = ground;
    if (other) {
        if (!other->body || other == own) {
            if (j.joint) world->DestroyJoint(j.joint);
            j.joint = nullptr;
            return;
        }
        bodyB = other->body;
    }
    if (j.joint &&
        (j.builtBodyA != own->body || j.builtBodyB != bodyB || !(j.builtAnchor == j.anchor) ||
         !(j.builtConnectedAnchor == j.connectedAnchor) || j.builtCollision != j.enableCollision)) {
        world->DestroyJoint(j.joint);
        j.joint = nullptr;
    }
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

    std::map<PairKey, Pair> triggersNow;
    std::map<PairKey, Pair> collisionsNow;
    FindTriggerPairs(triggersNow);
    FindCollisionPairs(collisionsNow);
    auto keepHeard = [](const std::map<PairKey, Pair>& before, std::map<PairKey, Pair>& now) {
        for (auto& [key, pair] : now)
            if (auto it = before.find(key); it != before.end()) {
                pair.heardA = it->second.heardA;
                pair.heardB = it->second.heardB;
            }
    };
    keepHeard(triggerPairs, triggersNow);
    keepHeard(collisionPairs, collisionsNow);
    std::vector<Event> events;
    Compare(triggerPairs, triggersNow, true, events);
    Compare(collisionPairs, collisionsNow, false, events);
    triggerPairs = std::move(triggersNow);
    collisionPairs = std::move(collisionsNow);
    Deliver(events);
}

void PhysicsWorld2D::BeforeStep(float dt) {
    for (Rigidbody2D* rb : bodies) {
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
                for (Collider2D* c : rb->attached)
                    c->stamp = ChainStamp(c->GetTransform());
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
    }
}

void PhysicsWorld2D::AfterStep() {
    for (Rigidbody2D* rb : bodies) {
        b2Body& body = *rb->body;
        if (body.GetType() == b2_staticBody) continue;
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
        Transform& t = rb->GetTransform();
        Vector3 old = t.Position();
        t.SetPosition({position.x, position.y, old.z});
        if (angle != rb->preStepAngle)
            t.SetRotation(
                Quaternion::AngleAxis((angle - rb->preStepAngle) * Mathf::Rad2Deg, Vector3::Forward()) *
                t.Rotation());
        // The simulation moved these, not game code: no teleport at the next sync.
        rb->stamp = ChainStamp(t);
        for (Collider2D* c : rb->attached)
            c->stamp = ChainStamp(c->GetTransform());
    }
}

// Contacts

void PhysicsWorld2D::FindTriggerPairs(std::map<PairKey, Pair>& out) {
    Gather gather;
    for (Collider2D* c : colliders) {
        if (!c->isTrigger) continue;
        for (b2Fixture* f : c->fixtures) {
            gather.found.clear();
            world->QueryAABB(&gather, f->GetAABB(0));
            for (b2Fixture* g : gather.found) {
                Collider2D* other = ColliderOf(g);
                if (!other || other == c || g->GetBody() == f->GetBody()) continue;
                if (!LayersCollide(c->GetObject().layer, other->GetObject().layer)) continue;
                PairKey key{std::min(c->id, other->id), std::max(c->id, other->id)};
                if (out.count(key)) continue;
                if (!ShapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), *g->GetShape(),
                                   g->GetBody()->GetTransform()))
                    continue;
                Pair& pair = out[key];
                pair.a = c->id < other->id ? c : other;
                pair.b = c->id < other->id ? other : c;
            }
        }
    }
}

void PhysicsWorld2D::FindCollisionPairs(std::map<PairKey, Pair>& out) {
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        const bool swapped = ca->id > cb->id;
        PairKey key{std::min(ca->id, cb->id), std::max(ca->id, cb->id)};
        Pair& pair = out[key];
        Collider2D* first = swapped ? cb : ca;
        Collider2D* second = swapped ? ca : cb;
        if (!pair.a) {
            pair.a = first;
            pair.b = second;
            Vector2 va = first->body ? first->body->preStepVelocity : Vector2{};
            Vector2 vb = second->body ? second->body->preStepVelocity : Vector2{};
            pair.relativeVelocity = vb - va;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Vector2 normal = FromB2(manifold.normal); // from fixture A towards B
        if (swapped) normal = -normal;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.points.push_back({FromB2(manifold.points[i]), normal, manifold.separations[i]});
    }
}

void PhysicsWorld2D::Compare(const std::map<PairKey, Pair>& before, const std::map<PairKey, Pair>& now,
                             bool triggers, std::vector<Event>& events) {
    // Exits first, so that moving from one area into the next reads as leaving, then entering.
    for (const auto& [key, pair] : before)
        if (!now.count(key)) {
            Pair exit = pair;
            exit.points.clear();
            events.push_back(
                {triggers ? EventKind::TriggerExit : EventKind::CollisionExit, key, std::move(exit)});
        }
    for (const auto& [key, pair] : now) {
        const bool stays = before.count(key) != 0;
        EventKind kind = triggers ? (stays ? EventKind::TriggerStay : EventKind::TriggerEnter)
                                  : (stays ? EventKind::CollisionStay : EventKind::CollisionEnter);
        events.push_back({kind, key, pair});
    }
}

void PhysicsWorld2D::Deliver(std::vector<Event>& events) {
    auto stored = [this](const Event& e) -> Pair* {
        const bool trigger = e.kind == EventKind::TriggerEnter || e.kind == EventKind::TriggerStay;
        auto& pairs = trigger ? triggerPairs : collisionPairs;
        auto it = pairs.find(e.key);
        return it == pairs.end() ? nullptr : &it->second;
    };
    const auto isExit = [](const Event& e) {
        return e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
    };
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Checked before each side: a handler may have ended the pair (a collider switched off),
            // and its exit has gone out already.
            Collider2D* a = e.pair.a.Get();
            Collider2D* b = e.pair.b.Get();
            if (!a || !b) break;
            if (isExit(e)) {
                if (side == 0 ? e.pair.heardA : e.pair.heardB)
                    DeliverOne(e, side == 0 ? *a : *b, side == 0 ? *b : *a, side == 0);
                continue;
            }
            Pair* pair = stored(e);
            if (!pair) break;
            (side == 0 ? pair->heardA : pair->heardB) = true;
            DeliverOne(e, side == 0 ? *a : *b, side == 0 ? *b : *a, side == 0);
        }
    }
}

// Contact calls go to every component of the collider's object, and of its body's object when that is
// another one. They go to disabled components too: a component switched off (as the hero's controller
// is during scripted walks) still learns that it entered, stays in or left an area, so its state is
// right when it is switched back on. Objects that are inactive get nothing.
void PhysicsWorld2D::DeliverOne(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    std::vector<Object*> receivers{&self.GetObject()};
    if (self.body && &self.body->GetObject() != &self.GetObject())
        receivers.push_back(&self.body->GetObject());

    Collision2D collision;
    const bool isCollision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay ||
                             e.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.body;
        collision.relativeVelocity = selfIsA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
        collision.contacts = e.pair.points;
        for (ContactPoint2D& p : collision.contacts)
            if (selfIsA) p.normal = -p.normal;
    }
    Ref<Collider2D> otherRef(other);
    for (Object* receiver : receivers) {
        if (!receiver->ActiveInHierarchy()) continue;
        std::vector<Ref<Component>> targets;
        for (const auto& c : receiver->Components())
            targets.emplace_back(c.get());
        for (const Ref<Component>& target : targets) {
            Component* c = target.Get();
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
