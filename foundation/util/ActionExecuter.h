#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises its scene event on every activation, and when called, while executeOnActivate is set.
class ActionExecuter final : public engine::Component {
public:
    bool executeOnActivate = false;
    engine::Event<> actions;

    void ExecuteActions() {
        if (executeOnActivate) actions.Invoke();
    }

protected:
    void OnActivate() override { ExecuteActions(); }
};
