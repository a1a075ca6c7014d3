/*
 * Listens for the hub's floor changes, records a newly seen floor in the save and reports it to
 * analytics. A floor already on record stops at Visit and is not reported again. The number sent
 * is the floor's position in the tower, or its save index when the floor list lacks it.
 */
#include "tower/hub/DiscoveredRoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerVisitedFloors.h"
#include "tower/hub/TowerHubController.h"
#include <optional>

void DiscoveredRoomController::OnCreate() {
    // A manager assigned beforehand wins over the hub's.
    if (!analyticsManager)
        if (HubWorld* hub = HubWorld::Current()) analyticsManager = hub->GetAnalyticsController();
    if (TowerHubController* hub = towerController.Get())
        hubIndexChanged = hub->OnChangedHUBIndex.Subscribe([this] { DiscoverRoom(); });
    else
        engine::Log::Warning("DiscoveredRoomController " + GetObject().name +
                                 " has no towerController: floors are not recorded as seen",
                             &GetObject());
}

void DiscoveredRoomController::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    hubIndexChanged.Release();
}

void DiscoveredRoomController::DiscoverRoom() {
    HubWorld* hub = HubWorld::Current();
    if (!hub) {
        engine::Log::Warning("DiscoveredRoomController: no hub, so no current floor to record", &GetObject());
        return;
    }
    const int floorIndex = hub->GetRoomSaveIndex();
    // Tests whether a number came back, not its value: the first floor's number is 0 and is still
    // reported.
    if (TowerVisitedFloors::Visit(SaveData::current().TowerRoomsData, floorIndex, floorsData.get()))
        callAnalyticsEvent(floorIndex);
}

void DiscoveredRoomController::callAnalyticsEvent(int floorIndex) {
    ReportEntered(TowerVisitedFloors::EnteredNumber(floorsData.get(), floorIndex));
}

void DiscoveredRoomController::ReportEntered(int number) {
    AnalyticsManager* analytics = analyticsManager.Get();
    // Looks again for a manager that could not be had at creation; the result is not stored, so
    // later reports repeat the lookup.
    if (!analytics)
        if (HubWorld* hub = HubWorld::Current()) analytics = hub->GetAnalyticsController();
    if (!analytics) {
        engine::Log::Warning("DiscoveredRoomController: no analytics manager; floor " +
                                 std::to_string(number) + " is not reported",
                             &GetObject());
        return;
    }
    analytics->SetAnalyticsPuzzleEnterFloor(number);
}
