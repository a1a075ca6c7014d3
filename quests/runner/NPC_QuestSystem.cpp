/*
 * Runs one villager quest as a coroutine: start actions, completion conditions, bag check, an
 * optional hand-over, then the completion or cancellation actions. StartCurrentQuestRoutine drives
 * it and pins the quest in runningQuest, which SelectItem reads when the player confirms an item.
 * The routine and the hand-over window meet through members: OpenSelectItemWindow resets them and
 * subscribes, SelectItem collects choices and takes the items once every entry is met, and the
 * routine polls the window each frame before it reads areAllGiveableItemsSelected. OnDeactivate
 * closes a hand-over that is still listening.
 */
#include "quests/runner/NPC_QuestSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "quests/actions/QuestAction.h"
#include "quests/actions/QuestActionEarnItem.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include <algorithm>

namespace {

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

// Null when the hub or its window is missing; the hand-over loop treats that like a closed window.
NPCInteractionWindow* GiveItemWindow() {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetNpcInteractionWindow() : nullptr;
}

ItemsInventory* HeroBag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

// Compares the pointers themselves, so two separate ItemData objects with equal contents count as
// different items.
bool Chosen(const std::vector<std::shared_ptr<ItemData>>& chosen, const std::shared_ptr<ItemData>& item) {
    return std::find(chosen.begin(), chosen.end(), item) != chosen.end();
}

// The first option of the entry that was chosen and is held in its amount; none when none is.
std::shared_ptr<ItemData> SatisfyingOption(QuestGiveItemData& entry,
                                           const std::vector<std::shared_ptr<ItemData>>& chosen,
                                           const ItemsInventory* bag) {
    // Options are tried in the entry's order, not in the order of choosing. With an amount of 3, a
    // chosen option held twice is passed over and one held three times is returned; without a bag
    // nothing qualifies.
    for (const std::shared_ptr<ItemData>& option : entry.options) {
        if (!option || !Chosen(chosen, option) || !bag) continue;
        const ItemsInventory::Entry stack = bag->GetItemByItemData(option.get());
        if (stack && stack->Quantity() >= entry.Amount()) return option;
    }
    return nullptr;
}

} // namespace

// Tells only that the list has entries; the result of GetCurrentQuest still needs its own null
// check.
bool NPC_QuestSystem::HasQuest() const {
    return questsConfiguration && !questsConfiguration->Quests().empty();
}

std::shared_ptr<QuestConfiguration> NPC_QuestSystem::GetCurrentQuest() const {
    return questsConfiguration ? questsConfiguration->GetCurrentQuest() : nullptr;
}

bool NPC_QuestSystem::CanStartCurrentQuest() const {
    const std::shared_ptr<QuestConfiguration> quest = GetCurrentQuest();
    return quest && AreConditionsFulFilled(quest->startQuestConditions);
}

bool NPC_QuestSystem::AreConditionsFulFilled(const std::vector<std::shared_ptr<QuestCondition>>& conditions) {
    return NPC_AllQuestsConfiguration::AreConditionsFulFilled(conditions);
}

void NPC_QuestSystem::ShowQuestTypeInfo() {
    const std::shared_ptr<QuestConfiguration> quest = GetCurrentQuest();
    HubStory* hub = HubStory::Current();
    NPC_DialogsSystem* speech = dialog.Get();
    if (!quest || !hub || !speech) return;
    speech->DisplayQuickBubble(hub->GetQuestTypeSprite(quest->questType), EmotionGraphics::EmotionType::None);
}

// Draws just the first option of each entry, though SatisfyingOption accepts any of them. An entry
// without options still adds a null sprite, so sprites and amounts keep the same length and the
// order in which SelectItem counts its positions.
void NPC_QuestSystem::ShowRequireItemsDialog(QuestConfiguration& quest) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<int> amounts;
    for (QuestGiveItemData& entry : quest.giveItemsConfiguration.itemsToGive) {
        const std::shared_ptr<ItemData>& first = entry.options.empty() ? nullptr : entry.options.front();
        sprites.push_back(first ? first->sprite : nullptr);
        amounts.push_back(entry.Amount());
    }
    if (NPC_DialogsSystem* speech = dialog.Get())
        speech->DisplayQuestBubble(static_cast<int>(sprites.size()), sprites, amounts);
}

void NPC_QuestSystem::ShowQuickQuestRequirements() {
    if (const std::shared_ptr<QuestConfiguration> quest = GetCurrentQuest()) ShowRequireItemsDialog(*quest);
}

// Silent unless isVerbose is set. The bag-full, completion and item-selection messages bypass this
// and are logged regardless.
void NPC_QuestSystem::Trace(const std::string& line) const {
    if (isVerbose) engine::Log::Info(line, &GetObject());
}

engine::Routine NPC_QuestSystem::StartCurrentQuestRoutine() {
    const std::shared_ptr<QuestConfiguration> quest = GetCurrentQuest();
    if (!quest) co_return;
    // Holds the quest for the whole run, because once it is marked completed GetCurrentQuest may
    // already return the next one. Each exit below clears it again.
    runningQuest = quest;
    const std::string name = "Quest - " + quest->id;
    // Comes before any check, so a run that ends with a full bag or a cancellation still leaves
    // the quest marked as started.
    quest->MarkAsStarted();

    Trace(name + " - start running StartQuestActions");
    co_await RunActionsRoutine(quest->startQuestActions);
    Trace(name + " - finished running StartQuestActions");

    Trace(name + " - start checking CompleteQuestConditions");
    // Evaluated once, after the start actions have finished, so what those actions change counts.
    // Later steps can only turn the result to false; the conditions are not looked at again.
    bool isCompleteConditionsFulFilled = AreConditionsFulFilled(quest->completeQuestConditions);
    Trace(name + " - finished checking CompleteQuestConditions, isCompleteConditionsFulFilled? " +
          YesNo(isCompleteConditionsFulFilled));

    Trace(name + " - start checking IsBagFullAfterItemExchange");
    const ItemsInventory* bag = HeroBag();
    // With no hero or no inventory the bag counts as not full and the run goes on. An empty prefix
    // keeps the check from logging.
    const bool bagFull = bag && IsBagFullAfterItemExchange(*quest, *bag, isVerbose ? name : std::string());
    Trace(name + " - finished checking IsBagFullAfterItemExchange? " + YesNo(bagFull));
    // Checked before the hand-over, so the player gives nothing away for rewards that would not
    // fit. This exit runs neither the completion nor the cancellation actions.
    if (bagFull) {
        engine::Log::Info(name + " - start running OnBagFullActions", &GetObject());
        co_await RunActionsRoutine(quest->onBagFullActions);
        engine::Log::Info(name + " - finished running OnBagFullActions. Aborting.", &GetObject());
        runningQuest.reset();
        co_return;
    }

    const bool requireGiveItems = quest->DoesQuestRequireGiveItems();
    Trace(name + " - requireGiveItems? " + YesNo(requireGiveItems));
    // Items handed over for a quest that will be cancelled would be lost: no hand-over then.
    if (requireGiveItems && !isCompleteConditionsFulFilled) {
        Trace(name + " - CompleteQuestConditions failed, no Give Items Window");
    } else if (requireGiveItems) {
        Trace(name + " - start showing Give Items Window");
        ShowRequireItemsDialog(*quest);
        OpenSelectItemWindow();
        // The window is fetched anew each frame, so no pointer to it is kept across a suspension.
        // The loop ends when the window closes or is gone, and at once when there was no hub to
        // open it.
        while (NPCInteractionWindow* window = GiveItemWindow()) {
            if (!window->isItOpen) break;
            co_await engine::NextFrame{};
        }
        // Closed by the player: no later window's confirmation is ours.
        if (!closedByRunner) giveItem.Release();
        Trace(name + " - finished Give Items Window");
        Trace(name + " - areAllGiveableItemsSelected? " + YesNo(areAllGiveableItemsSelected));
        // A window closed before every entry was met sends the quest to the cancellation branch,
        // even though its conditions held.
        if (!areAllGiveableItemsSelected) isCompleteConditionsFulFilled = false;
        Trace(name + " - after giving items, isCompleteConditionsFulFilled? " +
              YesNo(isCompleteConditionsFulFilled));
        if (NPC_DialogsSystem* speech = dialog.Get()) speech->HideQuestBubble();
    }

    if (isCompleteConditionsFulFilled) {
        // Saved before any reward, so the next look for a quest already moves on.
        quest->MarkAsCompleted();
        engine::Log::Info(name + " completed", &GetObject());
        Trace(name + " - start running OnCompletedActions");
        co_await RunActionsRoutine(quest->onCompletedActions);
        Trace(name + " - finished running OnCompletedActions");
        // Raised after MarkAsCompleted, so each active CompletedQuestEnablerUtility that listens
        // finds the finished quest completed when it looks again. A cancelled or aborted run does
        // not raise it.
        CompletedQuestEnablerUtility::OnQuestEnded.Invoke();
        const std::shared_ptr<QuestConfiguration> next = GetCurrentQuest();
        engine::Log::Info(npcName + " now offers " + (next ? "quest " + next->id : std::string("no quest")),
                          &GetObject());
    } else {
        Trace(name + " - start running OnCancelledActions");
        if (NPC_DialogsSystem* speech = dialog.Get()) speech->HideQuestBubble();
        co_await RunActionsRoutine(quest->onCancelledActions);
        Trace(name + " - finished running OnCancelledActions");
    }
    runningQuest.reset();
}

// Runs the actions one after another, each awaited to its end before the next is looked at. The
// list is taken by value so that the coroutine frame owns it; a reference could dangle or change
// while the routine is suspended.
engine::Routine NPC_QuestSystem::RunActionsRoutine(std::vector<std::shared_ptr<QuestAction>> actions) {
    for (const std::shared_ptr<QuestAction>& action : actions) {
        // Switched off mid-list: the action under way was stopped, and the rest must not start.
        if (!IsActiveAndEnabled()) co_return;
        if (!action || !action->Enabled()) continue;
        co_await StartRoutine(action->StartActionRoutine(*this));
    }
}

// Makes three tests in turn: a bag with no free entry when the quest insists on one, the count of
// entries after the exchange, and the limit of each stack a reward would join.
bool NPC_QuestSystem::IsBagFullAfterItemExchange(QuestConfiguration& quest, const ItemsInventory& bag,
                                                 const std::string& logPrefix) {
    const int stacks = static_cast<int>(bag.Items().size());
    const int free = bag.inventorySize - stacks;
    // Decided before the exchange is counted: such a quest is refused even if the hand-over would
    // free an entry or there is no reward at all.
    if (free <= 0 && quest.forceNotFullBagToComplete) return true;
    const int toGive = quest.NumberOfItemsInTheInventoryThatWillBeRemovedAfterGiven(bag);
    const int toReceive = quest.NumberOfRewardItems();
    if (!logPrefix.empty())
        engine::Log::Info(logPrefix + " - Item count to give " + std::to_string(toGive) + ", to receive " +
                          std::to_string(toReceive));
    if (toReceive <= 0) return false;
    if (!logPrefix.empty())
        engine::Log::Info(logPrefix + " - Inventory size " + std::to_string(bag.inventorySize) +
                          ", occupied " + std::to_string(stacks) + ", free " + std::to_string(free));
    // With size 10 and 9 stacks, 1 entry is free. Giving 1 and receiving 2 leaves 1 + 1 - 2 = 0,
    // which fits; receiving 3 leaves -1, which does not.
    if (free + toGive - toReceive < 0) return true;
    // A reward that joins a stack is refused whole when the stack would pass its limit.
    for (const std::shared_ptr<QuestAction>& action : quest.onCompletedActions) {
        auto* reward = dynamic_cast<QuestActionEarnItem*>(action.get());
        if (!reward || !reward->Enabled() || !reward->item) continue;
        const ItemsInventory::Entry stack = bag.GetItemByItemData(reward->item.get());
        // With a limit of 99 and 95 held, a reward of 4 reaches 99 and passes, while 5 would make
        // 100 and counts as a full bag.
        if (stack && stack->Quantity() + reward->Count() > bag.MaxQntPerObject) {
            if (!logPrefix.empty())
                engine::Log::Info(logPrefix + " - the stack of " + reward->item->name + " cannot take " +
                                  std::to_string(reward->Count()) + " more");
            return true;
        }
    }
    return false;
}

// The results of an earlier hand-over are cleared before the hub is looked up, so that without a
// hub the routine reads false and cancels instead of seeing an old success.
void NPC_QuestSystem::OpenSelectItemWindow() {
    areAllGiveableItemsSelected = false;
    selectedItemsToGive.clear();
    closedByRunner = false;
    HubWindows* hub = HubWindows::Current();
    if (!hub) return;
    hub->ShowNPCInteractionOptions();
    giveItem = HubStory::Current()->GetEventGiveItemToNPC().Subscribe([this] { SelectItem(); });
    if (NPCInteractionWindow* window = GiveItemWindow()) {
        // However the window closes, even after this routine was stopped, its confirmations stop
        // being ours.
        windowClosed = window->EventWhenCloseWindow.Subscribe([this] { giveItem.Release(); });
        window->StartCheckingInput();
    }
}

// Runs on each confirmation while giveItem is subscribed and re-checks every entry against all
// choices so far. If a quest asks for 2 of one item and 1 of another, confirming the first marks
// position 1 and leaves the flag false; confirming the second marks position 2, takes both items
// and closes the window.
void NPC_QuestSystem::SelectItem() {
    // The quest under way, not a fresh look: a look now could already name another quest.
    const std::shared_ptr<QuestConfiguration> quest = runningQuest ? runningQuest : GetCurrentQuest();
    NPCInteractionWindow* window = GiveItemWindow();
    const std::shared_ptr<ItemData> chosen = window ? window->GetCurrentSelectedItem() : nullptr;
    // An item already chosen is ignored, so confirming it again neither adds it twice nor repeats
    // the checks below.
    if (!quest || !chosen || Chosen(selectedItemsToGive, chosen)) return;
    selectedItemsToGive.push_back(chosen);
    engine::Log::Info("Selected item:  " + chosen->name, &GetObject());

    ItemsInventory* bag = HeroBag();
    areAllGiveableItemsSelected = true;
    // Counted up before use, so the first entry is reported to the dialog as 1, not 0.
    int position = 0;
    for (QuestGiveItemData& entry : quest->giveItemsConfiguration.itemsToGive) {
        ++position;
        if (SatisfyingOption(entry, selectedItemsToGive, bag)) {
            if (NPC_DialogsSystem* speech = dialog.Get()) speech->MarkQuesItemAsCompleted(position);
        } else {
            areAllGiveableItemsSelected = false;
        }
        if (AudioManagerController* sounds = AudioManagerController::Instance())
            sounds->PlaySFX(Audios::LV_00_UI_DENY_OBJECT);
    }
    // Nothing is taken until every entry is met, so a player who closes the window halfway keeps
    // all the items.
    if (!areAllGiveableItemsSelected || !bag) return;
    for (QuestGiveItemData& entry : quest->giveItemsConfiguration.itemsToGive)
        if (const std::shared_ptr<ItemData> option = SatisfyingOption(entry, selectedItemsToGive, bag))
            bag->ConsumeItem(option, entry.Amount(), false);
    CloseSelectItemWindow();
}

// Both subscriptions go and closedByRunner is set before the window is hidden, so hiding it no
// longer calls back here and the routine knows that giveItem was already released.
void NPC_QuestSystem::CloseSelectItemWindow() {
    giveItem.Release();
    windowClosed.Release();
    closedByRunner = true;
    if (HubWindows* hub = HubWindows::Current()) hub->HideNPCInteractionOptions();
}

// A connected giveItem is the sign of an open hand-over; after either way of closing the window it
// has been released.
void NPC_QuestSystem::OnDeactivate() {
    // A hand-over cut short by the villager going away must not leave its window holding the hero.
    if (giveItem.IsConnected()) CloseSelectItemWindow();
    runningQuest.reset();
}
