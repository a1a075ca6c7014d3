/*
 * Takes the items brought to villagers, pays for them and keeps track of which quests are done.
 * Loading order gives a quest its index in QuestStatus, and start copies the stored values into
 * the isItCompleted flags, which decide what a villager offers. A hand-in marks and stores the
 * completion first, then queues its rewards; a routine pays them after the delay, or
 * GivePendingRewards pays the whole queue at once. Both payouts end in SetUpQuest, which moves
 * villagers on to their next open quest.
 */
#include "quests/oldest/QuestController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "quests/oldest/HandInRoom.h"
#include "quests/oldest/QuestUnlockStatusStore.h"
#include <algorithm>
#include <string>

namespace {

void Converse(NPCController& villager, const std::shared_ptr<DialogObject>& conversation) {
    if (DialogController* dialog = villager.dialogNPC.Get()) dialog->conversation = conversation;
}

// An empty list also gives true, so a villager without quests gets the default conversation.
bool AllDone(const std::vector<std::shared_ptr<Quest>>& quests) {
    return std::all_of(quests.begin(), quests.end(), [](const auto& q) { return !q || q->isItCompleted; });
}

} // namespace

void QuestController::OnStart() {
    avalibleQuest = engine::Resources::LoadAll<Quest>(QuestsFolder);
    // The order matters: the list needs its size before stored values are matched to it, the flags
    // are set from that list, and the offers read the flags.
    UpdateLocalQuestStatus();
    CheckQuestStatus();
    SetUpCompleteFlags();
    SetUpQuest();
}

void QuestController::OnDeactivate() {
    GivePendingRewards();
}

void QuestController::UpdateLocalQuestStatus() {
    // A list already filled is kept, so a repeated call doesn't append a second set of zeros.
    if (!QuestStatus.empty()) return;
    for (std::size_t i = 0; i < avalibleQuest.size(); ++i) {
        QuestStatus.push_back(0);
        if (avalibleQuest[i]) avalibleQuest[i]->idNumber = static_cast<int>(i);
    }
}

void QuestController::CheckQuestStatus() {
    std::vector<int> stored = QuestUnlockStatusStore::Read();
    if (stored.empty()) {
        QuestUnlockStatusStore::Write(QuestStatus);
        return;
    }
    // When the number of quests has changed, values are kept by position: 1,0,1 stored for five
    // quests becomes 1,0,1,0,0, and with fewer quests the tail is cut.
    if (stored.size() != QuestStatus.size()) {
        stored.resize(QuestStatus.size(), 0);
        QuestUnlockStatusStore::Write(stored);
        stored = QuestUnlockStatusStore::Read();
    }
    QuestStatus = stored;
}

void QuestController::SetUpCompleteFlags() {
    for (std::size_t i = 0; i < avalibleQuest.size() && i < QuestStatus.size(); ++i)
        if (avalibleQuest[i]) avalibleQuest[i]->isItCompleted = QuestStatus[i] == 1;
}

void QuestController::SetUpQuest() {
    for (const Quests& entry : questInScene) {
        engine::Object* holder = entry.NPC.Get();
        NPCController* villager = holder ? holder->GetComponent<NPCController>() : nullptr;
        if (!villager) continue;
        if (AllDone(entry.quests)) {
            Converse(*villager, defaulConversation);
            villager->activeQuest = nullptr;
            continue;
        }
        for (const std::shared_ptr<Quest>& quest : entry.quests) {
            if (!quest || quest->isItCompleted) continue;
            const bool waits = std::any_of(quest->dependencies.begin(), quest->dependencies.end(),
                                           [](const auto& d) { return d && !d->isItCompleted; });
            if (waits) {
                Converse(*villager, defaulConversation);
                villager->activeQuest = nullptr;
            } else {
                Converse(*villager, quest->dialog);
                villager->activeQuest = quest;
            }
            // The first open quest alone decides: with A done, B waiting on another quest and C
            // free, the villager gives the default talk and C isn't offered yet.
            break;
        }
    }
}

ItemsInventory* QuestController::Bag() const {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void QuestController::CompleteQuest(NPCController& villager) {
    const std::shared_ptr<Quest> quest = villager.activeQuest;
    ItemsInventory* bag = Bag();
    if (!quest || !quest->itemToCollect || !bag) return;
    const ItemsInventory::Entry stack = bag->GetItemById(quest->itemToCollect->id);
    // A goal of zero or less still asks for one item.
    const int goal = std::max(1, quest->goalValue);
    if (!stack || stack->quantity < goal) return;

    // The completion is stored before the rewards arrive, so they must fit before anything is taken.
    HandInRoom::Amounts given;
    for (const Quest::Reward& reward : quest->rewards)
        given.emplace_back(reward.item.get(), reward.quantity);
    // Fits compares items by address, so the asked item is named by the stack's own pointer.
    if (!HandInRoom::Fits(*bag, {{stack->item.get(), goal}}, given)) {
        engine::Log::Info("Quest " + quest->name +
                          ": the bag has no room for its rewards; nothing was taken");
        if (HeroHint* hero = HeroHint::Current()) hero->ShakeFullBagDialog();
        return;
    }

    bag->ConsumeItem(stack->item, goal, false);
    Converse(villager, completeConversation);
    quest->isItCompleted = true;
    SaveQuestStatus(quest->idNumber);
    // Queued before either path below, since both take their rewards from this list.
    pendingRewards.push_back(quest->rewards);
    if (GetObject().ActiveInHierarchy())
        StartRoutine(GiveRewardRoutine());
    else
        GivePendingRewards();
}

void QuestController::SaveQuestStatus(int index) {
    if (index < 0) return;
    // Index 4 in a list of three grows it to five, with a zero filling the gap.
    if (static_cast<std::size_t>(index) >= QuestStatus.size())
        QuestStatus.resize(static_cast<std::size_t>(index) + 1, 0);
    QuestStatus[static_cast<std::size_t>(index)] = 1;
    QuestUnlockStatusStore::Write(QuestStatus);
}

engine::Routine QuestController::GiveRewardRoutine() {
    co_await engine::WaitForSeconds{RewardDelaySeconds};
    // The queue may have been paid out during the wait, and then nothing is left to give.
    // Otherwise hand-ins at 0 and 1 seconds wake at 2 and 3 and take the first and second entries.
    if (pendingRewards.empty()) co_return;
    const std::vector<Quest::Reward> rewards = pendingRewards.front();
    pendingRewards.erase(pendingRewards.begin());
    if (ItemsInventory* bag = Bag()) GiveReward(rewards, *bag);
    SetUpQuest();
}

void QuestController::GivePendingRewards() {
    if (pendingRewards.empty()) return;
    // The queue is emptied before any item is added, so a call arriving during the payout finds
    // nothing to pay twice.
    const std::vector<std::vector<Quest::Reward>> due = std::move(pendingRewards);
    pendingRewards.clear();
    ItemsInventory* bag = Bag();
    for (const std::vector<Quest::Reward>& rewards : due)
        if (bag) GiveReward(rewards, *bag);
    SetUpQuest();
}

void QuestController::GiveReward(const std::vector<Quest::Reward>& rewards, ItemsInventory& bag) {
    for (const Quest::Reward& reward : rewards) {
        if (!reward.item) continue;
        const int quantity = std::max(1, reward.quantity);
        // A reward that can't be added is logged, and the ones after it are still tried.
        if (!bag.AddItem(reward.item, quantity, false, true))
            engine::Log::Info("Backpack is full, you can not take chest item");
        else
            engine::Log::Info("Request reward: " + std::to_string(quantity) + " " + reward.item->name);
    }
}

void QuestController::deleteStoredKeys() {
    QuestUnlockStatusStore::Delete();
    engine::Log::Info("The request quests' completion list of this slot was forgotten");
}
