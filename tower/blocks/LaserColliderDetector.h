#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Something a beam sets off: an event on every frame the beam touches it, and each of those again
// `delay` seconds later.
class LaserColliderDetector final : public engine::Component {
public:
    engine::Event<> eventWhenLaserHits;
    engine::Event<> eventAfterDelay;
    float delay = 2.0f;

    void InvokeEvent();

private:
    engine::Routine LaserHits();
};
