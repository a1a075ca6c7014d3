/*
 * Reads the save flag once at start, so a discovery made later in the same scene changes nothing
 * here; only the value 1 counts as discovered.
 */
#include "quests/story/PlatypusDiscovered.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void PlatypusDiscovered::OnStart() {
    const bool discovered = SaveData::current().platypusDiscovered == 1;
    for (const engine::Ref<engine::Object>& shown : objectsToEnable)
        if (engine::Object* object = shown.Get()) object->SetActive(discovered);
    for (const engine::Ref<engine::Object>& hidden : objectsToDisable)
        if (engine::Object* object = hidden.Get()) object->SetActive(!discovered);
}
