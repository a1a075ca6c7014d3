/*
 * Adds a finished record for the floor to the saved tower list unless its id is already there.
 */
#include "quests/actions/QuestActionUnlockTowerIndex.h"
#include "foundation/save/SaveData.h"
#include "quests/config/QuestFieldVisitor.h"

void QuestActionUnlockTowerIndex::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("id", id);
}

engine::Routine QuestActionUnlockTowerIndex::ActionRoutine() {
    std::vector<TowerQuestSaveData>& floors = SaveData::current().Dungeonquest;
    // An existing record is left untouched, and the action ends without a wait.
    for (const TowerQuestSaveData& floor : floors)
        if (floor.ID == id) co_return;
    floors.push_back({id, "", 1, 1, 1});
    co_await engine::NextFrame{};
}
