/*
 * Keeps one save record per pickup key, so that a pickup once taken stays gone. OnStart switches
 * the object off when its record is marked, or adds an unmarked one; PickItem later marks that
 * record.
 */
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include <algorithm>

namespace {

// The pointer leads into the vector itself, so it holds only until a record is added.
ItemPickedSavedData* Find(SaveData& save, const std::string& key) {
    auto found = std::find_if(save.ItemsPicked.begin(), save.ItemsPicked.end(),
                              [&](const ItemPickedSavedData& record) { return record.ItemID == key; });
    return found == save.ItemsPicked.end() ? nullptr : &*found;
}

} // namespace

void ItemCollectedOnSceneSave::OnStart() {
    if (itemID.empty()) {
        engine::Log::Warning("A one-time pickup has no key; it is not remembered.", &GetObject());
        return;
    }
    SaveData& save = SaveData::current();
    if (const ItemPickedSavedData* record = Find(save, itemID)) {
        if (record->itemPickedStatus != 0) GetObject().SetActive(false);
        return;
    }
    save.ItemsPicked.push_back({itemID, 0});
}

// Relies on the record OnStart added; with none under the key, nothing is marked.
void ItemCollectedOnSceneSave::PickItem() {
    if (ItemPickedSavedData* record = Find(SaveData::current(), itemID)) record->itemPickedStatus = 1;
}
