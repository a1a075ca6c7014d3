/*
 * On start, swaps two sets of objects if the save marks the book story complete; a completion
 * after that changes nothing here.
 */
#include "quests/books/HanzoBooksEndedUtility.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void HanzoBooksEndedUtility::OnStart() {
    if (SaveData::current().HanzoBooksCompleted == 0) return;
    for (engine::Ref<engine::Object>& object : objectsToEnable)
        if (object) object->SetActive(true);
    for (engine::Ref<engine::Object>& object : objectsToDisable)
        if (object) object->SetActive(false);
}
