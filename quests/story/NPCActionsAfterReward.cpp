/*
 * Passes an enumeration value on to one of two static events, so the code that gives the reward
 * needs no reference to the scene objects that react.
 */
#include "quests/story/NPCActionsAfterReward.h"
#include "engine/core/Log.h"
#include <string>

bool NPCActionsAfterReward::IsKnown(ActionToActivate action) {
    return action == ActionToActivate::HanzoActivatePedestal || action == ActionToActivate::MolesDiscovered;
}

void NPCActionsAfterReward::InvokeNPCAction(ActionToActivate action) {
    switch (action) {
    case ActionToActivate::MolesDiscovered:
        OnMolesDiscovered.Invoke();
        return;
    case ActionToActivate::HanzoActivatePedestal:
        OnHanzoActivatePedestal.Invoke();
        return;
    }
    // Reached only by a number cast to the enumeration, such as 2, since both named cases return.
    engine::Log::Warning("NPCActionsAfterReward: unknown scene action " +
                         std::to_string(static_cast<int>(action)) + " ignored");
}
