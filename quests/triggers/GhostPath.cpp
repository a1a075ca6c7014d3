/*
 * Starts the waypoint path on activation and listens to the clock from then on, showing or hiding
 * the visual at each reported hour change until deactivation drops the listener.
 */
#include "quests/triggers/GhostPath.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "world/hours/TimeController.h"

void GhostPath::OnActivate() {
    if (WayPoint* path = ghostPath.Get()) path->FollowPath();
    HubWorld* hub = HubWorld::Current();
    if (TimeController* clock = hub ? hub->GetTimeController() : nullptr)
        hourListener = clock->AddHourChangedListener([this](int hour) { CheckHourToEnable(hour); });
}

void GhostPath::CheckHourToEnable(int /*hour*/) {
    HubWorld* hub = HubWorld::Current();
    TimeController* clock = hub ? hub->GetTimeController() : nullptr;
    if (!clock || !ghostVisual) return;
    // The range wraps past midnight: 21 and 5 show the ghost, 6 and 20 hide it.
    ghostVisual->SetActive(IsGhostHour(clock->CurrentHours()));
}

void GhostPath::OnDeactivate() {
    hourListener.Release();
}
