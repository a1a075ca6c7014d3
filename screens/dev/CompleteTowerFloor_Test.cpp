/*
 * Sets the hub's room index, then overwrites the saved tower records whose ID equals RoomIndex
 * with a solved one. The analytics event and the log line follow only when a record matched.
 */
#include "screens/dev/CompleteTowerFloor_Test.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"

void CompleteTowerFloor_Test::CompletePuzzle() {
    HubWorld* hub = HubWorld::Current();
    if (hub) hub->SetRoomSaveIndex(RoomIndex);
    tSaveData = {RoomIndex, questName, 1, 1, 1};
    bool found = false;
    // Runs to the end of the list, so duplicates of the floor are replaced too.
    for (TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.ID == RoomIndex) {
            record = tSaveData;
            found = true;
        }
    if (!found) return;
    if (AnalyticsManager* analytics = hub ? hub->GetAnalyticsController() : nullptr)
        analytics->setAnalyticsPuzzleDoneEvent(RoomIndex);
    engine::Log::Info("Puzzle Solved", &GetObject());
}
