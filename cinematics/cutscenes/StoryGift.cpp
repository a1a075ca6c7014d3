#include "cinematics/cutscenes/StoryGift.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include <string>
#include <vector>

StoryGift::Where StoryGift::Give(const std::shared_ptr<ItemData>& item, const engine::Object* context) {
    if (!item) {
        engine::Log::Error("A story gift without an item; nothing was given", context);
        return Where::Nowhere;
    }
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (bag && bag->AddItem(item, 1, false, true)) return Where::Bag;
    engine::Log::Info("Backpack is full, you can not take chest item", context);
    // Chest records count by the item's save index, one record per item.
    std::vector<InventorySaveData>& chest = SaveData::current().InventoryChestitems;
    const int index = item->id - 1;
    for (InventorySaveData& record : chest)
        if (record.IDItem == index) {
            ++record.quantity;
            engine::Log::Info("The bag is full: " + item->name + " went to the house chest", context);
            return Where::HouseChest;
        }
    chest.push_back({index, 1});
    engine::Log::Info("The bag is full: " + item->name + " went to the house chest", context);
    return Where::HouseChest;
}
