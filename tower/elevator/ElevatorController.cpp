#include "tower/elevator/ElevatorController.h"
#include "foundation/core/GameController.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "tower/elevator/ElevatorRules.h"

void ElevatorController::OnStart() {
    if (ElevatorRules::EnsureElevatorRecord(SaveData::current().Dungeonquest, RoomIndex))
        if (GameController* hub = GameController::Instance())
            if (AnalyticsManager* analytics = hub->AnalyticsController.Get())
                analytics->setAnalyticsPuzzleDoneEvent(RoomIndex);
    ElevadorUnlocked = true;
}
