#pragma once
#include "content/kit/TowerWays.h"
#include "content/names/TowerRooms.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "tests/content/PackRoadTest.h"
#include "tower/hub/TowerHubController.h"

// The tower's hub as the pack builds it, entered on a floor the save has prepared, its first visit
// already seen (the first visit's video is a test of its own).
class TowerHubRoadTest : public PackRoadTest {
protected:
    void Record(int floor, int done, int statue, int item) {
        TowerQuestSaveData record;
        record.ID = floor;
        record.IsItDone = done;
        record.ShowedStatue = statue;
        record.ItemColected = item;
        SaveData::current().Dungeonquest.push_back(record);
    }
    TowerHubController* EnterHub(int floor) {
        hub->currentSaveFileIndex = 1;
        hub->RoomSaveIndex = floor;
        content::MarkHubFirstVisitSeen();
        EnterScene(content::TowerHubScene, 1.0f);
        StartPlay();
        return world.runtime.FindObjectOfType<TowerHubController>();
    }
};
