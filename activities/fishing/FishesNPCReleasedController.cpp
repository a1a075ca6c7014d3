/*
 * Sets two groups of scene objects from the release flags in the save, each group having one list
 * to show and an opposite list to hide.
 */
#include "activities/fishing/FishesNPCReleasedController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

namespace {

void Apply(bool released, const std::vector<engine::Ref<engine::Object>>& toEnable,
           const std::vector<engine::Ref<engine::Object>>& toDisable) {
    for (const engine::Ref<engine::Object>& object : toEnable)
        if (object) object->SetActive(released);
    for (const engine::Ref<engine::Object>& object : toDisable)
        if (object) object->SetActive(!released);
}

} // namespace

// Works from the saved flags alone, so it can be called again whenever they change, but only after
// the new value is written.
void FishesNPCReleasedController::Unlock() {
    const SaveData& save = SaveData::current();
    Apply(save.npcFishFree != 0, objToEnableFishUnlocked, objToDisableFishUnlocked);
    Apply(save.npcBabosaFree != 0, objToEnableBabosaUnlocked, objToDisableBabosaUnlocked);
}
