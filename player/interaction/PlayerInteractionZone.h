#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CollisionListener;

// Scene events for the hero walking into and out of an area; with onlyOnce, only the first entry
// counts, while leaving always does.
class PlayerInteractionZone final : public engine::Component {
public:
    engine::Ref<CollisionListener> collisionListener;
    bool onlyOnce = false;
    engine::Event<> OnInteractionReceived;
    engine::Event<> OnInteractionFinished;
    bool interactionReceived = false; // remembered for the zone's whole life

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Entered(engine::Collider2D& other);
    void Left(engine::Collider2D& other);

    engine::Subscription triggerEnter;
    engine::Subscription triggerExit;
};
