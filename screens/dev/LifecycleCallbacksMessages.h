#pragma once
#include "engine/core/Component.h"

// Logs each step of its object's life: "<name> called OnCreate", OnStart, OnActivate, OnDeactivate
// and OnDestroy, while enable is set.
class LifecycleCallbacksMessages final : public engine::Component {
public:
    bool enable = true;

protected:
    void OnCreate() override { Say("OnCreate"); }
    void OnStart() override { Say("OnStart"); }
    void OnActivate() override { Say("OnActivate"); }
    void OnDeactivate() override { Say("OnDeactivate"); }
    void OnDestroy() override { Say("OnDestroy"); }

private:
    void Say(const char* step) const;
};
