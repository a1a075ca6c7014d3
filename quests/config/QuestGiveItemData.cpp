/*
 * Checks what the hero holds against one request, matching options by object identity rather than
 * by id.
 */
#include "quests/config/QuestGiveItemData.h"
#include "items/catalogue/ItemData.h"

int QuestGiveItemData::Amount() {
    if (amount <= 0) amount = 1;
    return amount;
}

bool QuestGiveItemData::HasOptions() const {
    for (const std::shared_ptr<ItemData>& option : options)
        if (option) return true;
    return false;
}

// A null item never matches, not even an empty slot.
bool QuestGiveItemData::HasRequiredItemFromOptions(const ItemData* item, int availableAmount) {
    if (!item) return false;
    for (const std::shared_ptr<ItemData>& option : options)
        if (option.get() == item) return availableAmount >= Amount();
    return false;
}
