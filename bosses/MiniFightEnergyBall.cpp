/*
 * Flies in a straight line chosen on activation and hides itself on a hit or after its lifetime.
 * Both endings go through Hit, which tells listeners, stops the body and deactivates the object
 * for reuse.
 */
#include "bosses/MiniFightEnergyBall.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroBody.h"
#include <cmath>

void MiniFightEnergyBall::OnCreate() {
    // Done at creation, not at each showing, so reuse does not slow the ball further: 15 becomes
    // 10.5 once.
    speed *= 0.7f;
}

engine::Rigidbody2D* MiniFightEnergyBall::Body() {
    return rigidBody2D ? rigidBody2D.Get() : GetComponent<engine::Rigidbody2D>();
}

void MiniFightEnergyBall::OnActivate() {
    currentDirection = {};
    if (HeroBody* hero = HeroBody::Current()) {
        const engine::Vector3 from = GetTransform().Position();
        const engine::Vector3 to =
            hero->GetTransform().Position() + engine::Vector3{0.0f, AimAboveHero, 0.0f};
        const engine::Vector3 d = to - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // With the ball practically on the aim point there is no direction to normalise, so it
        // keeps zero and stays still instead of dividing by zero.
        if (length >= 0.00001f) currentDirection = {d.x / length, d.y / length};
    }
    life = StartRoutine(Life());
}

engine::Routine MiniFightEnergyBall::Life() {
    co_await engine::WaitForSeconds{lifeTime};
    Hit();
}

void MiniFightEnergyBall::OnPhysicsStep() {
    if (engine::Rigidbody2D* body = Body())
        body->SetVelocity(currentDirection * (speed * engine::Time::FixedDeltaTime()));
}

void MiniFightEnergyBall::OnTriggerEnter2D(engine::Collider2D& other) {
    // Ignores a contact reported after the ball is hidden, which would announce a second ending.
    if (!GetObject().ActiveInHierarchy()) return;
    if (other.GetObject().CompareTag("Player")) {
        OnHitZad.Invoke();
        Hit();
    } else if (other.GetObject().CompareTag("ZadDad")) {
        OnHitZadDad.Invoke();
        Hit();
    }
}

void MiniFightEnergyBall::Hit() {
    OnHitObject.Invoke();
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({});
    GetObject().SetActive(false);
}
