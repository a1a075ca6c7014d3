/*
 * Decides whether a villager's quest is met, takes what it costs and pays its reward. CheckQuest
 * sends each quest type to a check of items, flowers, coins or save flags, and for several types a
 * positive answer has already removed the goods or money. CheckIfWillHaveAvailableSpace only
 * simulates the exchange, so it belongs before the hand-over. GiveReward then changes the bag, the
 * coins and the save, and the Mark methods update completion records. Bag, hero and windows are
 * looked up at each call, and most checks have a second form that takes the bag directly.
 */
#include "quests/older/QuestSaveData.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/guide/CoronyaEventController.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>
#include <map>
#include <set>

namespace {

ItemsInventory* Bag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

const NPCInteractionWindow* GiveWindow() {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetNpcInteractionWindow() : nullptr;
}

// Amounts of 0 or less count as 1. Checks and consumption both go through here, so what is tested
// is also what is taken.
int Wanted(const QuestInfo::ItemsRequirements& entry) {
    return std::max(1, entry.qnt);
}

// Changes existing records only; an id without a record is passed over silently.
void SetDone(const std::string& id, int done) {
    for (NpcQuestSaveData& record : SaveData::current().NPCQuestData)
        if (record.IDKey == id) record.IsItDone = done;
}

void Raise(engine::Event<>& event) {
    if (event.HasListeners()) event.Invoke();
}

// The song and instrument whose tutorial an instrument reward opens; false for any other item.
bool SongOfInstrument(int id, Enums::TypeOgSong& song, Enums::TypeOfInstrument& instrument) {
    using Song = Enums::TypeOgSong;
    using Instrument = Enums::TypeOfInstrument;
    switch (id) {
    case 45:
        song = Song::Rain, instrument = Instrument::Ukelele;
        return true;
    case 46:
        song = Song::Earthquake, instrument = Instrument::Bongos;
        return true;
    case 47:
        song = Song::Fog, instrument = Instrument::Melodica;
        return true;
    case 48:
        song = Song::Windy, instrument = Instrument::Flauta;
        return true;
    case 49:
        song = Song::Heat, instrument = Instrument::Saxofon;
        return true;
    default:
        return false;
    }
}

} // namespace

// Not a plain query: for gathering and paying types, true means the items or coins are already
// gone, so a second call would ask for them again. Read and OnlyDialogue are never met through
// this method. The switch has no default, so a value outside the listed types falls through to the
// warning.
bool QuestSaveData::CheckQuest() {
    using Type = Enums::TypeOfQuest;
    switch (quest.type) {
    case Type::Gather:
    case Type::TakePhoto:
    case Type::HotelTutorial:
    case Type::BuildBridge:
    case Type::HanzoHouseTutorial:
        return ChecKInventory(true);
    case Type::GatherFlowers:
        return CheckInventoryForFlowers(true);
    case Type::HaveInInventory:
    case Type::TreasureHuntTutorial:
        return ChecKInventory(false);
    case Type::Pay:
        return CheckMoney();
    case Type::MoneyInTheBank:
        return CheckBankMoney();
    case Type::Read:
    case Type::OnlyDialogue:
        return false;
    case Type::FinishWithRequirements:
    case Type::None:
        return true;
    case Type::UnlockWaterMountains:
        return SaveData::current().areLakesUnlocked != 0;
    case Type::FreeAnnaNPC:
        return SaveData::current().npcBabosaFree != 0;
    }
    engine::Log::Warning("Quest " + IdKey + " has a quest type out of range; it is not met");
    return false;
}

bool QuestSaveData::ChecKInventory(bool take) {
    ItemsInventory* bag = Bag();
    return bag && ChecKInventory(*bag, GiveWindow(), take);
}

// With take false only the bag counts and the window is ignored. With take true the player must
// also have put the items forward in the window, so a missing window refuses any quest that lists
// items.
bool QuestSaveData::ChecKInventory(ItemsInventory& bag, const NPCInteractionWindow* window, bool take) {
    auto holds = [&bag](const QuestInfo::ItemsRequirements& entry) {
        const ItemsInventory::Entry stack = bag.GetItemByItemData(entry.item.get());
        return stack && stack->quantity >= Wanted(entry);
    };
    // A single requirement is compared with the window's current selection. If 3 are wanted and 2
    // are selected, the answer is false even with 10 in the bag.
    if (quest.items.size() == 1) {
        const QuestInfo::ItemsRequirements& entry = quest.items.front();
        if (!take) return holds(entry);
        if (!window || !entry.item || window->GetCurrentSelectedItem() != entry.item ||
            window->GetCurrentSelectedItemQuantity() < Wanted(entry) || !holds(entry))
            return false;
        bag.ConsumeItem(entry.item, Wanted(entry), false);
        return true;
    }
    if (!take) return std::all_of(quest.items.begin(), quest.items.end(), holds);
    engine::Log::Info("Mas de un item quest");
    // All entries are checked before the first is consumed, so a refusal at the last one leaves
    // the bag untouched.
    for (const QuestInfo::ItemsRequirements& entry : quest.items)
        if (!window || !entry.item || !window->GetDeliveredItemFromItemData(entry.item.get()) ||
            !holds(entry))
            return false;
    for (const QuestInfo::ItemsRequirements& entry : quest.items)
        bag.ConsumeItem(entry.item, Wanted(entry), false);
    return true;
}

bool QuestSaveData::CheckInventoryForFlowers(bool take) {
    ItemsInventory* bag = Bag();
    return bag && CheckInventoryForFlowers(*bag, take);
}

// Flowers match by type, not by item, so several stacks can fill one entry. With stacks of 3 and 4
// of one type and entries wanting 2 and 4, the first entry claims 2, and the second gets the 1
// left over plus 3 from the next stack.
bool QuestSaveData::CheckInventoryForFlowers(ItemsInventory& bag, bool take) {
    // What earlier entries have already claimed of each stack: two entries of one flower type must
    // find the total between them, not each the same flowers.
    std::map<const InventoryItem*, int> reserved;
    std::vector<std::pair<std::shared_ptr<ItemData>, int>> noted;
    for (const QuestInfo::ItemsRequirements& entry : quest.items) {
        if (!entry.item) return false;
        const int wanted = Wanted(entry);
        int total = 0;
        for (const ItemsInventory::Entry& stack : bag.Items()) {
            if (total >= wanted) break;
            if (!stack || !stack->item || !stack->item->farmOptions.isItFlower ||
                stack->item->farmOptions.type != entry.item->farmOptions.type)
                continue;
            // The map gives 0 for a stack not seen before, so its full quantity is free at first.
            const int left = stack->quantity - reserved[stack.get()];
            if (left <= 0) continue;
            const int taken = std::min(left, wanted - total);
            reserved[stack.get()] += taken;
            total += taken;
            noted.emplace_back(stack->item, taken);
        }
        if (total < wanted) return false;
    }
    // Consumption waits until every entry is satisfied: a failed entry then costs nothing, and the
    // bag is not changed while its stacks are being walked.
    if (take)
        for (const auto& [item, amount] : noted)
            bag.ConsumeItem(item, amount, false);
    return true;
}

// The hero's own count is preferred and the save is the fallback. Both are written, so they agree
// afterwards: 120 coins and a price of 50 leave 70 in each. Having exactly the price is enough.
bool QuestSaveData::CheckMoney() {
    HeroBody* hero = HeroBody::Current();
    const int coins = hero ? hero->coins() : SaveData::current().PlayerCoins;
    if (coins < quest.reqMoneyForQuest) return false;
    if (hero) hero->coins(coins - quest.reqMoneyForQuest);
    SaveData::current().SetCoins(coins - quest.reqMoneyForQuest);
    return true;
}

// The bank balance is only compared; nothing is withdrawn.
bool QuestSaveData::CheckBankMoney() const {
    return SaveData::current().BankCoins >= quest.reqMoneyForQuest;
}

bool QuestSaveData::CheckIfWillHaveAvailableSpace() const {
    const ItemsInventory* bag = Bag();
    return bag && CheckIfWillHaveAvailableSpace(*bag);
}

// Works on a copy of the quantities, so the bag stays as it is. The hand-over is subtracted before
// rewards are added, because it can make the room they need: with a stack limit of 20, a full
// stack that gives 5 and gets 1 back ends at 16 and fits.
bool QuestSaveData::CheckIfWillHaveAvailableSpace(const ItemsInventory& bag) const {
    // What each stack will hold once the hand-over has taken its share; a stack emptied frees its
    // entry once, however many rewards there are.
    std::map<const ItemData*, int> held;
    for (const ItemsInventory::Entry& stack : bag.Items())
        if (stack && stack->item) held[stack->item.get()] = stack->quantity;
    const bool handsOver = quest.type == Enums::TypeOfQuest::Gather ||
                           quest.type == Enums::TypeOfQuest::TakePhoto ||
                           quest.type == Enums::TypeOfQuest::GatherFlowers;
    if (handsOver)
        for (const QuestInfo::ItemsRequirements& entry : quest.items) {
            auto it = entry.item ? held.find(entry.item.get()) : held.end();
            if (it == held.end()) continue;
            it->second -= Wanted(entry);
            // Dropping the emptied stack frees its place. In a full bag of 10 entries, handing
            // over a whole stack leaves 9, so one new kind of reward still fits.
            if (it->second <= 0) held.erase(it);
        }
    int entries = static_cast<int>(held.size());
    for (const std::shared_ptr<ItemData>& reward : rewards.items) {
        // Key items take no place in this count.
        if (!reward || ItemsInventory::IsKeyItem(reward->id)) continue;
        auto it = held.find(reward.get());
        // The first copy of a new item opens an entry, and further copies only raise its quantity,
        // so two of the same reward need one place.
        if (it == held.end()) {
            ++entries;
            held[reward.get()] = 1;
        } else if (++it->second > bag.MaxQntPerObject) {
            engine::Log::Info("Quest " + IdKey + ": the stack of " + reward->name +
                              " has no room for its reward");
            return false;
        }
    }
    engine::Log::Info("iventoryItems: " + std::to_string(bag.Items().size()));
    engine::Log::Info("No. Rewards: " + std::to_string(rewards.items.size()));
    engine::Log::Info("Inventory Size: " + std::to_string(bag.inventorySize));
    return entries <= bag.inventorySize;
}

// Bridge and hotel quests return early from their own branches; the other types run through items,
// wallet limit, coins and pop-up in that order. Nothing here checks for an earlier payment, so
// each call pays again.
void QuestSaveData::GiveReward() {
    HubStory* hub = HubStory::Current();
    if (hub)
        if (InventoryWindowController* bagWindow = HubWindows::Current()->GetInventoryWindow())
            bagWindow->ClearSelectedItem();
    HeroBody* hero = HeroBody::Current();
    PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr;
    auto showPopUp = [&] {
        const std::shared_ptr<ItemData> shown = rewards.items.empty() ? nullptr : rewards.items.front();
        if (popUp) popUp->ShowIndicador(rewards.money, shown, 1, rewards.qntOfHearts, true);
    };
    if (quest.type == Enums::TypeOfQuest::BuildBridge) {
        // The bridge is built in the forest: from anywhere else the hero is sent there first.
        HubWorld* world = HubWorld::Current();
        // Without a hub world the hero counts as being in the forest already, and the building
        // event is raised directly.
        if (world && world->ActiveSceneName() != ForestScene) {
            if (hub) hub->GoToForestBuildBridge();
            return;
        }
        if (hub) Raise(hub->GetBuildForestBridge());
        return;
    }
    if (quest.type == Enums::TypeOfQuest::HotelTutorial) {
        SaveData::current().tutorialHotelCompleted = 1;
        showPopUp();
        if (hub) Raise(hub->GetTutorialHotel());
        return;
    }
    ItemsInventory* bag = Bag();
    for (const std::shared_ptr<ItemData>& reward : rewards.items) {
        if (!reward) continue;
        Enums::TypeOgSong song{};
        Enums::TypeOfInstrument instrument{};
        // An instrument is not added to the bag here: it is passed to the song tutorial, and the
        // loop moves on to the next reward.
        if (SongOfInstrument(reward->id, song, instrument)) {
            HubWindows* windows = HubWindows::Current();
            if (WindowMusicController* composer = windows ? windows->GetMusicWindow() : nullptr)
                composer->OpenTutorialSong(song, instrument, reward);
            else
                engine::Log::Warning("Quest " + IdKey + ": no song composer for the tutorial of " +
                                     reward->name);
            continue;
        }
        // A refused item is logged and skipped, while the remaining items and the coins are still
        // given. The tutorials below start only for an item that did reach the bag.
        if (!bag || !bag->AddItem(reward, 1, false, false)) {
            engine::Log::Warning("Quest " + IdKey + ": the bag refused its reward " + reward->name);
            continue;
        }
        if (reward->id == 6 && hub) Raise(hub->GetTutorialGardening());
        if (reward->id == 20 && hero) hero->StartHomeDecorationTutorial();
        if (reward->id == 54 && hub) Raise(hub->GetTutorialCamera());
    }
    // The value replaces the old limit instead of adding to it: 500 means a limit of 500, whatever
    // it was before.
    if (rewards.increaseWalletLimit > 0) {
        SaveData::current().BagLimitCoins = rewards.increaseWalletLimit;
        engine::Log::Info("New Bag Limit set to: " + std::to_string(rewards.increaseWalletLimit));
    }
    // Read and written in the same way as in CheckMoney: 40 coins and a reward of 25 give 65 in
    // both the hero and the save.
    const int coins = (hero ? hero->coins() : SaveData::current().PlayerCoins) + rewards.money;
    if (hero) hero->coins(coins);
    SaveData::current().SetCoins(coins);
    showPopUp();
    engine::Log::Info("Quest " + IdKey + " rewarded " + std::to_string(rewards.money) + " coins and " +
                      std::to_string(rewards.items.size()) + " items");
}

// Closes the dependants only; the quest's own record is written by
// NpcQuestController::SavQuestDone. Flag and record are set together, so GetQuest passes over a
// dependant without a new refresh. The first empty entry ends the list.
void QuestSaveData::MarkQuestAsCompleted() {
    for (const std::shared_ptr<QuestSaveData>& dependant : questsDependantToMarkAsCompleted) {
        if (!dependant) break;
        dependant->questCompleted = true;
        SetDone(dependant->IdKey, 1);
    }
}

// Reopens the saved record only; questCompleted keeps its value until the next CheckQuestSatus.
void QuestSaveData::MarkQuestAsIncomplete() {
    SetDone(IdKey, 0);
}

// If the hub windows or the event controller are absent, the event is dropped without a log entry.
void QuestSaveData::CoronyaEvent() {
    if (!hasCoronyaEvent) return;
    if (HubWindows* hub = HubWindows::Current())
        if (CoronyaEventController* events = hub->GetCoronyaEventController())
            events->CallCoronyaEvent(coronyaEventIndex);
}
