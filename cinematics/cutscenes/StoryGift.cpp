/*
 * Gives one piece of an item, trying the hero's bag first and writing straight into the saved
 * chest records when there is no hero, no bag or the bag refuses.
 */
#include "cinematics/cutscenes/StoryGift.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include <string>

StoryGift::Where StoryGift::Give(const std::shared_ptr<ItemData>& item) {
    if (!item) {
        engine::Log::Error("A cutscene's gift has no item; nothing was given");
        return Where::Nowhere;
    }
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (bag && bag->AddItem(item, 1, false, true)) return Where::Bag;
    engine::Log::Info("Backpack is full, you can not take chest item");
    // The chest's records count items from 0.
    std::vector<InventorySaveData>& chest = SaveData::current().InventoryChestitems;
    bool stacked = false;
    // Record ids sit one below item ids: an item with id 8 raises the record whose IDItem is 7, or
    // is added as {7, 1} when none matches.
    for (InventorySaveData& record : chest)
        if (record.IDItem + 1 == item->id) {
            ++record.quantity;
            stacked = true;
            break;
        }
    if (!stacked) chest.push_back(InventorySaveData{item->id - 1, 1});
    engine::Log::Info("The gift " + item->name + " waits in the house chest");
    return Where::Chest;
}
