/*
 * Keeps a body's settings in fields and mirrors them into its Box2D body while one exists. Most
 * setters clean their input, store it and call ApplySettings, which pushes all the settings at
 * once; velocities and forces go straight to the body. Without a body, getters fall back to the
 * stored velocities or the transform. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld2D.h"
#include <box2d/box2d.h>
#include <cmath>

namespace engine {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    // Dynamic, and a value outside the enumerators, end here.
    return b2_dynamicBody;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

void Rigidbody2D::OnActivate() {
    GetRuntime().GetSystem<PhysicsWorld2D>().AddBody(*this);
}

void Rigidbody2D::OnDeactivate() {
    if (world) world->RemoveBody(*this);
}

void Rigidbody2D::ApplySettings() {
    if (!body) return;
    // Compared first so that BodyChanged, which may move pairs between Box2D and the hand-found
    // ones, runs only on a real change of type.
    if (body->GetType() != ToB2(bodyType)) {
        body->SetType(ToB2(bodyType));
        world->BodyChanged(*this);
    }
    const bool fixedRotation = (constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    if (body->IsFixedRotation() != fixedRotation) body->SetFixedRotation(fixedRotation);
    body->SetLinearDamping(drag);
    body->SetAngularDamping(angularDrag);
    body->SetGravityScale(gravityScale);
    // Must stay last: in Box2D both SetType and SetFixedRotation recompute the mass from the
    // fixtures, which would undo a mass applied earlier.
    world->ApplyMass(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    // A static body does not move, so the stored velocities are cleared and cannot come back with
    // a later change of type.
    if (type == RigidbodyType2D::Static) {
        velocity = {};
        angularVelocity = 0.0f;
    }
    ApplySettings();
}

void Rigidbody2D::SetConstraints(int flags) {
    // Bits outside FreezeAll are dropped.
    constraints = flags & RigidbodyConstraints2D::FreezeAll;
    ApplySettings();
}

Vector2 Rigidbody2D::Velocity() const {
    if (body) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    return velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Finite(v)) {
        Log::Warning("Rigidbody2D.SetVelocity: the velocity is not finite; it is taken as zero.",
                     &GetObject());
        v = {};
    }
    if (bodyType == RigidbodyType2D::Static) return;
    velocity = v;
    if (body) body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) degreesPerSecond = 0.0f;
    // A static or rotation-frozen body ignores the call and keeps its stored value.
    if (bodyType == RigidbodyType2D::Static || (constraints & RigidbodyConstraints2D::FreezeRotation)) return;
    angularVelocity = degreesPerSecond;
    // 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (body) body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetDrag(float value) {
    // Negative, NaN and infinite values all become 0; gravity scale below differs in letting
    // negatives through.
    drag = std::isfinite(value) && value > 0.0f ? value : 0.0f;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = std::isfinite(value) && value > 0.0f ? value : 0.0f;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = std::isfinite(value) ? value : 0.0f;
    ApplySettings();
}

void Rigidbody2D::SetMass(float value) {
    // Written as a negated test so that NaN is refused along with zero and negatives; the old mass
    // stays.
    if (!(std::isfinite(value) && value > 0.0f)) {
        Log::Warning("Rigidbody2D.SetMass: the mass must be positive; it stays " + std::to_string(mass) + ".",
                     &GetObject());
        return;
    }
    mass = value;
    ApplySettings();
}

Vector2 Rigidbody2D::Position() const {
    if (body) return {body->GetPosition().x, body->GetPosition().y};
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    // Box2D does not wrap its angle, so a body that keeps spinning can report more than 360.
    if (body) return body->GetAngle() * Mathf::Rad2Deg;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Finite(position)) {
        Log::Warning("Rigidbody2D.MovePosition: the position is not finite; the move is ignored.",
                     &GetObject());
        return;
    }
    // Only records the target; the body is not moved here, and a later call before the target is
    // used replaces it.
    movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Warning("Rigidbody2D.MoveRotation: the angle is not finite; the move is ignored.", &GetObject());
        return;
    }
    moveRotation = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later.
    if (!body || bodyType != RigidbodyType2D::Dynamic || !Finite(force)) return;
    // An impulse changes the velocity at once, while a force adds up until the next step and acts
    // over its length. On a mass of 2, an impulse of 6 adds 3 to the speed; a force of 6 over a
    // 0.02 step adds 0.06. The true argument wakes a sleeping body, which would otherwise ignore
    // either.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body->ApplyForceToCenter({force.x, force.y}, true);
}

bool Rigidbody2D::IsAwake() const {
    // False without a body as well as for a sleeping one.
    return body && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}

} // namespace engine
