#include "items/bag/ConsumeItemStart.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"

void ConsumeItemStart::OnStart() {
    sceneLoaded = GetRuntime().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene&, engine::LoadSceneMode) { TakeItems(); });
}

void ConsumeItemStart::OnDestroy() {
    sceneLoaded.Release();
}

void ConsumeItemStart::DeleteItems() {
    engine::Log::Info("try to delete keys", &GetObject());
    TakeItems();
}

void ConsumeItemStart::TakeItems() {
    HeroBody* hero = HeroBody::Of(player.Get());
    if (!hero) hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag || !itemData) return;
    while (bag->ContainsItemData(itemData.get())) {
        engine::Log::Info("delete 1 key", &GetObject());
        if (!bag->ConsumeItem(itemData, 1, false)) break; // a stack that cannot give one would loop
    }
    // One more: a record left in the save with no entry (past the entry limit) would bring a key
    // back on the next load. The bag no longer mirrors takes that nothing left, so lower it here.
    bag->ConsumeItem(itemData, 1, false);
    std::vector<InventorySaveData>& records = SaveData::current().Inventoryitems;
    for (auto it = records.begin(); it != records.end(); ++it)
        if (it->IDItem + 1 == itemData->id) {
            if (--it->quantity <= 0) records.erase(it);
            break;
        }
}
