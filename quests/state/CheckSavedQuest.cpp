/*
 * Looks for a matching tower record with a shown statue and switches two lists of objects by the
 * result.
 */
#include "quests/state/CheckSavedQuest.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool on) {
    for (const engine::Ref<engine::Object>& object : objects)
        if (engine::Object* target = object.Get()) target->SetActive(on);
}
} // namespace

void CheckSavedQuest::checkSaves() {
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest) {
        if (record.ID != QuestIndexToChek) continue;
        if (!QuestNameToChek.empty() && record.QuestName != QuestNameToChek) continue;
        // Only ever set, so one matching record is enough and a value preset to true stays true.
        if (record.ShowedStatue != 0) NpcFreed = true;
    }
    if (NpcFreed) {
        for (const engine::Ref<engine::Object>& object : objectsToEnable)
            if (engine::Object* target = object.Get()) {
                target->SetActive(true);
                // Fires once per object switched on: three live objects raise it three times, an
                // empty list not at all.
                eventWhenEnableObjs.Invoke();
            }
        SetAll(objectsToDisable, false);
    } else if (!isItInvertet) {
        SetAll(objectsToEnable, false);
        SetAll(objectsToDisable, true);
    }
}
