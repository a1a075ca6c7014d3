/*
 * Records the ball's world position at start and returns it there at rest, so Reset relies on
 * OnStart having run.
 */
#include "puzzles/rooms/racoon/Ball.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void Ball::OnCreate() {
    rb2d = engine::Ref<engine::Rigidbody2D>(GetObject().GetComponent<engine::Rigidbody2D>());
}

void Ball::OnStart() {
    startPos = GetTransform().Position();
}

void Ball::Reset() {
    GetTransform().SetPosition(startPos);
    if (engine::Rigidbody2D* body = rb2d.Get()) {
        // Otherwise the ball would leave its start with the speed it fell with.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

Ball* Ball::Of(engine::Collider2D& collider) {
    return collider.GetObject().GetComponentInParent<Ball>();
}
