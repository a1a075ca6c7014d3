#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Rigidbody2D;
}

// The ball the father's clones fire: aimed once, as it is shown, at the point just above Zad; it
// ends on striking Zad's or the father's hit area, or when its life runs out, and waits hidden to
// be shown again.
class MiniFightEnergyBall final : public engine::Component {
public:
    static constexpr float AimAboveHero = 0.3f;

    engine::Ref<engine::Rigidbody2D> rigidBody2D; // the one on this object when unset
    // Multiplied by the step length as well as by 0.7, so the rooms' values are tuned to that.
    float speed = 15.0f;
    float lifeTime = 5.0f;
    engine::Event<> OnHitZad;
    engine::Event<> OnHitZadDad;
    engine::Event<> OnHitObject; // whenever the ball ends, after the hit of its kind
    engine::Vector2 currentDirection;

    void Hit();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Life();
    engine::Rigidbody2D* Body();

    engine::RoutineSlot life;
};
