/*
 * Adds the elevator's record on start and uses the result, true only when the record was new, to
 * send the analytics event once.
 */
#include "tower/elevator/ElevatorController.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "tower/elevator/ElevatorRules.h"

void ElevatorController::OnStart() {
    if (ElevatorRules::EnsureElevatorRecord(SaveData::current().Dungeonquest, RoomIndex))
        if (HubWorld* hub = HubWorld::Current())
            if (AnalyticsManager* analytics = hub->GetAnalyticsController())
                analytics->setAnalyticsPuzzleDoneEvent(RoomIndex);
    ElevadorUnlocked = true;
}
