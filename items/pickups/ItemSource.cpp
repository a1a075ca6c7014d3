#include "items/pickups/ItemSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/interaction/ICollector.h"

void ItemSource::Collect(ICollector& collector) {
    ItemsInventory* inventory = collector.GetInventory();
    if (!inventory) {
        engine::Log::Warning("The collector of " + GetObject().name + " has no inventory; the item stays.",
                             &GetObject());
        return;
    }
    if (!item) {
        engine::Log::Warning("ItemSource on " + GetObject().name + " has no item set.", &GetObject());
        return;
    }
    if (!inventory->AddItem(item, quantity, false, true)) return;
    ItemCollected.Invoke();
    // Gone from the world at once, so a second press in the same frame cannot pick it up again.
    GetObject().SetActive(false);
}
