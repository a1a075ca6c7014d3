/*
 * Sends a villager to this object's position and reports when its path ends. FollowPath orders the
 * walk and subscribes, while ArrivedDestination unsubscribes, turns the villager and raises
 * OnArrivedEvent. hasSuscribedEvent links them and OnDeactivate, so one subscription at most is
 * held.
 */
#include "npc/villagers/NavigationWaypoint.h"
#include "engine/core/Log.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Movement.h"

void NavigationWaypoint::FollowPath() {
    NPCMainController* villager = npc.Get();
    NPC_Movement* movement = villager ? villager->movement.Get() : nullptr;
    if (!movement) {
        engine::Log::Warning("NavigationWaypoint has no villager to walk; set its npc.", &GetObject());
        return;
    }
    movement->NavigateToPosition(GetTransform().Position());
    // Asked twice before arriving, it still answers once.
    if (!hasSuscribedEvent) arrival = movement->OnPathEnded.Subscribe([this] { ArrivedDestination(); });
    hasSuscribedEvent = true;
}

void NavigationWaypoint::ArrivedDestination() {
    // Released before OnArrivedEvent is raised, so a listener that calls FollowPath again keeps
    // its new subscription.
    if (hasSuscribedEvent) arrival.Release();
    hasSuscribedEvent = false;
    if (NPCMainController* villager = npc.Get())
        if (NPC_Animation* anim = villager->anim.Get()) anim->ChangeFacingDirection(engine::Vector2::Down());
    OnArrivedEvent.Invoke();
}

void NavigationWaypoint::OnDeactivate() {
    if (hasSuscribedEvent) arrival.Release();
    hasSuscribedEvent = false;
}
