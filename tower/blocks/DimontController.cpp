/*
 * On deactivation, takes the listened item back out of the hero's bag if the count was not
 * reached; without game data, hero, bag or entry it does nothing.
 */
#include "tower/blocks/DimontController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"

int DimontController::TakenBack(int held, int target) {
    // With a target of 5, holding 3 gives 3, while holding 5 gives 0.
    return held > 0 && held < target ? held : 0;
}

void DimontController::OnDeactivate() {
    if (!gameData || !listenedItem) return;
    HeroBody* hero = HeroBody::Of(gameData->Player());
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag) return;
    const ItemsInventory::Entry entry = bag->GetItemByItemData(listenedItem.get());
    if (!entry) return;
    const int taken = TakenBack(entry->Quantity(), countTarget);
    // Not erasing: the save's bag mirror drops the items with the bag.
    if (taken > 0) bag->ConsumeItem(listenedItem, taken, false);
}
