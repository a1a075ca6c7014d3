/*
 * Keeps a quest's started and completed states as records in two separate save lists, both handled
 * by the same helpers, and counts what a hand-over takes and gives. The counts estimate bag
 * entries: how many give entries name an item, how many stacks would be emptied and how many item
 * rewards follow.
 */
#include "quests/config/QuestConfiguration.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "quests/actions/QuestActionEarnItem.h"

namespace {

NpcQuestSaveData* FirstRecord(std::vector<NpcQuestSaveData>& records, const std::string& id) {
    for (NpcQuestSaveData& record : records)
        if (record.IDKey == id) return &record;
    return nullptr;
}

// Only the value 1 counts as done; a missing record or any other value does not.
bool IsDone(std::vector<NpcQuestSaveData>& records, const std::string& id) {
    const NpcQuestSaveData* record = FirstRecord(records, id);
    return record && record->IsItDone == 1;
}

void MarkDone(std::vector<NpcQuestSaveData>& records, const std::string& id) {
    if (NpcQuestSaveData* record = FirstRecord(records, id)) {
        record->IsItDone = 1;
        return;
    }
    records.push_back({id, 1});
}

} // namespace

bool QuestConfiguration::IsCompleted() const {
    return IsDone(SaveData::current().NPCQuestData, id);
}

bool QuestConfiguration::IsStarted() const {
    return IsDone(SaveData::current().NPCQuestDataStarted, id);
}

void QuestConfiguration::MarkAsCompleted() const {
    MarkDone(SaveData::current().NPCQuestData, id);
}

void QuestConfiguration::MarkAsStarted() const {
    MarkDone(SaveData::current().NPCQuestDataStarted, id);
}

int QuestConfiguration::NumberOfItemsRequiredToGive() const {
    int count = 0;
    for (const QuestGiveItemData& entry : giveItemsConfiguration.itemsToGive)
        if (entry.HasOptions()) ++count;
    return count;
}

// With an amount of 2, holding exactly 2 of one option counts the entry. Holding 5 of another
// option as well rules it out, whichever option comes first.
int QuestConfiguration::NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(const ItemsInventory& bag) {
    int count = 0;
    for (QuestGiveItemData& entry : giveItemsConfiguration.itemsToGive) {
        bool marked = false;
        bool scannedAll = true;
        for (const std::shared_ptr<ItemData>& option : entry.options) {
            const ItemsInventory::Entry stack = option ? bag.GetItemByItemData(option.get()) : nullptr;
            if (!stack) continue;
            const int held = stack->Quantity();
            const int need = entry.Amount();
            // Too small a stack cannot pay for the entry, so it neither counts it nor rules it
            // out.
            if (held < need) continue;
            // Some of it would stay behind: the stack keeps its entry.
            if (held > need) {
                scannedAll = false;
                break;
            }
            marked = true;
        }
        // An entry adds at most one, even when several of its options are held in exactly the
        // amount.
        if (scannedAll && marked) ++count;
    }
    return count;
}

int QuestConfiguration::NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven() {
    HeroBody* hero = HeroBody::Current();
    if (!hero || !hero->GetInventory()) return 0;
    return NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(*hero->GetInventory());
}

int QuestConfiguration::NumberOfRewardItems() const {
    int count = 0;
    // The cast gives null for an empty entry, so Enabled is not called on it.
    for (const std::shared_ptr<QuestAction>& action : onCompletedActions)
        if (dynamic_cast<const QuestActionEarnItem*>(action.get()) && action->Enabled()) ++count;
    return count;
}
