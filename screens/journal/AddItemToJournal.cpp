#include "screens/journal/AddItemToJournal.h"
#include "foundation/faces/HubWindows.h"
#include "items/bag/InventoryItem.h"
#include "items/pickups/ItemSource.h"
#include "screens/journal/FishesController.h"

void AddItemToJournal::RegisterItem() {
    const ItemSource* source = item.Get();
    HubWindows* hub = HubWindows::Current();
    if (!source || !source->item || !hub) return;
    const std::shared_ptr<ItemData> data = source->item->item;
    if (isTreasure)
        if (FishesController* treasures = hub->GetTreasuresController()) treasures->TrapFish(data);
    if (isPlant)
        if (FishesController* flowers = hub->GetFlowerController()) flowers->TrapFish(data);
    if (isFish)
        if (FishesController* fishes = hub->GetFishesController()) fishes->TrapFish(data);
}
