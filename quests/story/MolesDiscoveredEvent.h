#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Marks the moles as discovered in the save when a villager's reward says so, once per save.
class MolesDiscoveredEvent final : public engine::Component {
public:
    bool suscribedToEvent = false;
    engine::Event<> MolesMarked; // the scene shows what the discovery changes

    void DiscoverMoles();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Subscription molesDiscovered;
};
