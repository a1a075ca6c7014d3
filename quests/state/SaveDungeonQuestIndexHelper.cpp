#include "quests/state/SaveDungeonQuestIndexHelper.h"
#include "foundation/save/SaveData.h"

void SaveDungeonQuestIndexHelper::Unlock() {
    if (towerQuestUnlock <= 0) return;
    std::vector<TowerQuestSaveData>& records = SaveData::current().Dungeonquest;
    const TowerQuestSaveData marker{towerQuestUnlock, "", 1, 1, 1};
    // One record per floor: unlocking again rewrites it rather than piling up copies.
    for (TowerQuestSaveData& record : records)
        if (record.ID == towerQuestUnlock) {
            record = marker;
            return;
        }
    records.push_back(marker);
}
