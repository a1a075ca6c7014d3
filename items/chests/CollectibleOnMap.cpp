/*
 * Keeps a map object and the chest save records in step: at start the record decides whether the
 * object shows, and a pick-up writes the record.
 */
#include "items/chests/CollectibleOnMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/SaveData.h"
#include "items/chests/ChestGiveItem.h"

void CollectibleOnMap::OnStart() {
    CheckOnSaveSystem();
}

void CollectibleOnMap::CheckOnSaveSystem() {
    if (const ChestSaveData* record = ChestGiveItem::FindRecord(id)) {
        isOpened = record->hasBeenOpened == 1;
        if (engine::Object* item = itemToCollect.Get()) item->SetActive(!isOpened);
        return;
    }
    // First visit: a record with nothing opened yet is added, and the object keeps the state it
    // has.
    SaveData::current().ChestSaveData.push_back(ChestSaveData{id, 0, 0});
}

void CollectibleOnMap::ItemCollected() {
    ChestSaveData* record = ChestGiveItem::FindRecord(id);
    if (!record) {
        // Collected before its start ran: the record is made here, so the pick-up is not lost.
        SaveData::current().ChestSaveData.push_back(ChestSaveData{id, 0, 0});
        // Taken after the push, since growing the vector may move its records.
        record = &SaveData::current().ChestSaveData.back();
    }
    record->hasBeenOpened = 1;
    isOpened = true;
    engine::Log::Info("The collectible " + id + " was collected");
}
