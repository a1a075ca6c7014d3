#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"

class CollisionListener;
class Movement;

// Fires when the mover inside its area faces the allowed way: at once on entry, or each time the
// mover turns that way while inside. One mover is tracked at a time; a newcomer replaces it.
class DirectionalTrigger final : public engine::Component {
public:
    Enums::Direction allowedDirection = Enums::Direction::Up;
    engine::Ref<CollisionListener> collisionListener;
    engine::Ref<Movement> currentMovement;
    engine::Event<> ActionPerformed;

    // Re-arms the trigger for the mover inside, so that turning to allowedDirection fires again.
    void SubscribeToMovement();
    // Fires when a mover is inside.
    void PerformAction();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Entered(engine::Collider2D& other);
    void Left(engine::Collider2D& other);
    void FacingChanged(Enums::Direction facing);

    engine::Subscription triggerEnter;
    engine::Subscription triggerExit;
    engine::Subscription facingChanged; // on currentMovement only
};
