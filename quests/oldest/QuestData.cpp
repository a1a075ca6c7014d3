/*
 * Checks all requests before anything is taken, so a bag that is short on one loses nothing on the
 * others.
 */
#include "quests/oldest/QuestData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/oldest/RequestData.h"

bool QuestData::CanBeCompleted(const ItemsInventory& bag) const {
    for (const std::shared_ptr<RequestData>& request : requests) {
        // A request without an item can't be met and blocks the quest, while a quest with no
        // requests passes.
        if (!request || !request->requestedItem) return false;
        const ItemsInventory::Entry stack = bag.GetItemByItemData(request->requestedItem.get());
        if (!stack || !request->IsCompleted(stack->quantity)) return false;
    }
    return true;
}

bool QuestData::CompleteQuest(ItemsInventory& bag) {
    if (!CanBeCompleted(bag)) return false;
    QuestCompleted.Invoke(*this);
    // CanBeCompleted has ruled out null requests and items, so they aren't tested again here.
    for (const std::shared_ptr<RequestData>& request : requests)
        bag.ConsumeItem(request->requestedItem, request->requestedQuantity, false);
    return true;
}
