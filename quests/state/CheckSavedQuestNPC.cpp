/*
 * Searches the villager quest records for idKey and switches two lists of objects by whether that
 * quest is done.
 */
#include "quests/state/CheckSavedQuestNPC.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool on) {
    for (const engine::Ref<engine::Object>& object : objects)
        if (engine::Object* target = object.Get()) target->SetActive(on);
}
} // namespace

void CheckSavedQuestNPC::CheckSaves() {
    // Only the value 1 counts as done, and a later record cannot undo a match.
    for (const NpcQuestSaveData& record : SaveData::current().NPCQuestData)
        if (record.IDKey == idKey && record.IsItDone == 1) completed = true;
    if (completed) {
        // Listeners run before the objects below are switched, so they still find the earlier
        // state.
        eventWhenCompleted.Invoke();
        SetAll(objectsToEnable, true);
        SetAll(objectsToDisable, false);
    } else if (!isItInvertet) {
        SetAll(objectsToEnable, false);
        SetAll(objectsToDisable, true);
    }
}
