#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "puzzles/rooms/shared/StayTimer.h"
#include <string>

namespace engine {
class Collider2D;
}

// A zone that becomes active once colliders of its tag have stayed in it long enough, added up over
// every visit; while active its event is raised on every stay step of each of them.
class TriggerEventCollisionStay final : public engine::Component {
public:
    std::string tagName;
    float secondsToActivate = 1.0f;
    bool isActive = false;
    engine::Event<> triggerEvent;
    engine::Event<> triggerEventExit;
    float timer = 0.0f;

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
