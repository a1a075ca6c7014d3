/*
 * Searches the current hero's bag for one stack of the item that is large enough by itself; with
 * no hero or no bag the condition does not hold.
 */
#include "quests/conditions/QuestConditionHasItemInBag.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/config/QuestFieldVisitor.h"

int QuestConditionHasItemInBag::RequiredCount() {
    if (requiredCount <= 0) requiredCount = 1;
    return requiredCount;
}

bool QuestConditionHasItemInBag::IsConditionFulfilled() {
    HeroBody* hero = HeroBody::Current();
    return hero && hero->GetInventory() && IsFulfilledBy(*hero->GetInventory());
}

bool QuestConditionHasItemInBag::IsFulfilledBy(const ItemsInventory& bag) {
    const int needed = RequiredCount();
    // With 3 needed, two stacks of 2 fail and one stack of 3 holds. Empty entries are skipped, and
    // an unset item matches nothing.
    for (const ItemsInventory::Entry& stack : bag.Items())
        if (stack && item && stack->item == item && stack->Quantity() >= needed) return true;
    return false;
}

void QuestConditionHasItemInBag::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("item", item);
    fields.Field("requiredCount", requiredCount);
}
