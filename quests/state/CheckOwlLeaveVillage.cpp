/*
 * Reads the save once at start and, if the owl is gone, switches one list of objects off and the
 * other on.
 */
#include "quests/state/CheckOwlLeaveVillage.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void CheckOwlLeaveVillage::OnStart() {
    const SaveData& save = SaveData::current();
    // Returning here leaves both lists exactly as the scene set them.
    if (save.earlLeaveVillage == 0 || save.currentChapter == OwlBackChapter) return;
    for (const engine::Ref<engine::Object>& object : objToDisableWhenOwlLeaves)
        if (engine::Object* target = object.Get()) target->SetActive(false);
    for (const engine::Ref<engine::Object>& object : objToEnableWhenOwlLeaves)
        if (engine::Object* target = object.Get()) target->SetActive(true);
}
