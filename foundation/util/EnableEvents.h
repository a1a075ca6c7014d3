#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Scene events for its object's activation and deactivation.
class EnableEvents final : public engine::Component {
public:
    engine::Event<> ActivatedEvent;
    engine::Event<> DeactivatedEvent;
    engine::Event<> EnableChanged; // after either of the two

protected:
    void OnActivate() override {
        ActivatedEvent.Invoke();
        EnableChanged.Invoke();
    }
    void OnDeactivate() override {
        DeactivatedEvent.Invoke();
        EnableChanged.Invoke();
    }
};
