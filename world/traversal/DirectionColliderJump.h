#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/core/Enums.h"

namespace engine {
class Collider2D;
}
class CollisionListener;
class Movement;

// A one-way ledge: a mover in its area that faces the allowed way hops down to a landing point.
class DirectionColliderJump final : public engine::Component {
public:
    engine::Event<> JumpFinished; // raised when a jump starts
    Enums::Direction allowedDirection = Enums::Direction::Down;
    engine::Ref<CollisionListener> collisionListener;
    engine::Vector3 displacement{0.0f, -2.0f, 0.0f};
    float jumpDuration = 0.5f;
    float jumpForce = 1.0f;
    engine::Ease jumpEase = engine::Ease::Linear;
    engine::Ref<Movement> currentMovement;
    bool jumping = false;

    void TriggerEnter(engine::Collider2D& other);
    void TriggerExit(engine::Collider2D& other);
    void OnDirectionChanged(Enums::Direction direction);
    void Jump();

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine JumpDuration();
    void EndJump();

    engine::Subscription triggerEnter;
    engine::Subscription triggerExit;
    engine::Subscription directionChanged; // on currentMovement only
    engine::RoutineSlot jumpRoutine;
};
