#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CollisionListener;

// An area where the hero is steered from outside: while he is inside, his remote direction is used
// and the pause button and the bag are hidden.
class PlayerRemoteControlArea final : public engine::Component {
public:
    engine::Ref<CollisionListener> area;
    engine::Ref<engine::Object> player; // the hero's object, last seen entering or leaving

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Entered(engine::Collider2D& other);
    void Left(engine::Collider2D& other);

    engine::Subscription triggerEnter;
    engine::Subscription triggerExit;
};
