#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class NPCMainController;

// A point in a scene for one villager: FollowPath walks it there, and on arrival the villager faces
// down and OnArrivedEvent is raised, so scripted scenes can chain walks.
class NavigationWaypoint final : public engine::Component {
public:
    engine::Ref<NPCMainController> npc;
    engine::Event<> OnArrivedEvent;
    bool hasSuscribedEvent = false;

    void FollowPath();
    void ArrivedDestination();

protected:
    void OnDeactivate() override;

private:
    engine::Subscription arrival; // on the villager's OnPathEnded while hasSuscribedEvent
};
