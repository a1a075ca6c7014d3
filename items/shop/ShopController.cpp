/*
 * Runs a shop window in two modes: with buying set the shop buys from the hero's bag, otherwise it
 * sells its own list. SetUpShop chooses the mode and first entry; the arrows and quantity buttons
 * then change index, actualQuantity and actualPrice, which the trade methods charge or pay.
 * CheckIfCanBuy and CheckIfCanSell go through the confirmation window when there is one, and it
 * calls BuyItems or SellItem. Sold positions and money spent live in SaveData under the shop's
 * index, so they outlast the window. CloseWindow ends a visit, with FinishClosing as its last
 * step.
 */
#include "items/shop/ShopController.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/ShowObject.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/shop/ConfirmationShopWindow.h"
#include "items/shop/ShopData.h"
#include "npc/villagers/NPCMainController.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>
#include <string>

namespace {

// Spending stops raising a friendship at this level, and a villager who has reached it can have a
// selfie unlocked when the shop closes.
constexpr int MaxHearts = 3;

void Play(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(sound);
}

ItemsInventory* Bag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

// The hero's own purse counts while there is a hero, the saved one otherwise. Both trade methods
// write the two together so that they agree.
int Coins() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->coins() : SaveData::current().PlayerCoins;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* shown = text.Get()) shown->text = value;
}

void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<ItemData>& item) {
    if (engine::ui::Image* shown = image.Get()) shown->sprite = item ? item->sprite : nullptr;
}

std::string Quantity(int quantity) {
    return "x " + std::to_string(quantity);
}

// Returns the first match, or null. The pointer leads into the save's own list, so look it up
// again after setUpShop, which may append to that list.
ShopDataSave* FirstRecord(int shopIndex) {
    for (ShopDataSave& record : SaveData::current().Shops)
        if (record.ShopIndex == shopIndex) return &record;
    return nullptr;
}

bool Holds(const ItemData* item) {
    const ItemsInventory* bag = Bag();
    return item && bag && bag->ContainsItemData(item);
}

} // namespace

// Works on a copy, so the definition passed in keeps its own flags. BuyItems passes the current
// copy back in to refresh it after a one-off is sold.
std::shared_ptr<ShopData> ShopController::setUpShop(const ShopData& definition) {
    auto copy = std::make_shared<ShopData>(definition);
    ShopDataSave* record = FirstRecord(copy->ShopIndex);
    if (!record) {
        // The record must exist from the first visit on: CountMoneySpent adds to records it finds
        // and creates none.
        SaveData::current().Shops.push_back({copy->ShopIndex, {}, 0});
        // Taken after the append, since growing the list may move its records.
        record = &SaveData::current().Shops.back();
    }
    // With nothing sold, each entry goes on offer whatever flag it was copied with. Otherwise the
    // saved positions are taken off and the other entries keep their copied flags.
    if (record->emptyPositions.empty()) {
        for (ShopElement& entry : copy->ObjectsInShop)
            entry.isItAvalible = true;
        return copy;
    }
    const int count = static_cast<int>(copy->ObjectsInShop.size());
    for (int position : record->emptyPositions) {
        // A save from a longer list of entries names places this shop no longer has.
        if (position < 0 || position >= count) {
            engine::Log::Warning("Shop " + std::to_string(copy->ShopIndex) + ": saved position " +
                                 std::to_string(position) + " names no entry; ignored");
            continue;
        }
        copy->ObjectsInShop[static_cast<size_t>(position)].isItAvalible = false;
    }
    return copy;
}

// Hides the two meanings of index. When buying, it counts within currentActiveItemsToBuy: with
// positions {2, 5} there, index 1 gives entry 5. When selling, it is the position itself. Returns
// null without a shop or outside the range. The result points into NPCShop and is gone once
// setUpShop's copy replaces it.
const ShopElement* ShopController::CurrentEntry() const {
    if (!NPCShop) return nullptr;
    int position = index;
    if (buying) {
        if (index < 0 || index >= static_cast<int>(currentActiveItemsToBuy.size())) return nullptr;
        position = currentActiveItemsToBuy[static_cast<size_t>(index)];
    }
    if (position < 0 || position >= static_cast<int>(NPCShop->ObjectsInShop.size())) return nullptr;
    return &NPCShop->ObjectsInShop[static_cast<size_t>(position)];
}

// Price of one piece: the mode picks the buyer's or the seller's pair, the discount picks the
// friend price within it. No entry or no item gives 0.
int ShopController::UnitPrice() const {
    const ShopElement* entry = CurrentEntry();
    if (!entry || !entry->item) return 0;
    const ItemData& item = *entry->item;
    if (buying) return applyingDiscont ? item.friendPriceBuyer : item.priceBuyer;
    return applyingDiscont ? item.Frindprice : item.price;
}

// Prepares the state for one visit and opens the window. A visit with nothing to trade ends here,
// and a call while the shop is open changes nothing.
void ShopController::SetUpShop(std::shared_ptr<ShopData> data, NPCMainController* villager,
                               bool applyDiscount, bool isItBuyer, engine::ParticleSystem* heartParticles) {
    if (!data) {
        engine::Log::Warning("ShopController: no shop data given; the shop stays closed", &GetObject());
        return;
    }
    if (isItOpen) return;
    npc = engine::Ref<NPCMainController>(villager);
    buying = isItBuyer;
    NPCShop = std::move(data);
    applyingDiscont = applyDiscount;
    heartsParticleSystem = engine::Ref<engine::ParticleSystem>(heartParticles);
    index = 0;
    actualQuantity = 1;
    // Positions left from another shop would point at the wrong entries of this one.
    currentActiveItemsToBuy.clear();
    SaveData& save = SaveData::current();
    // Opening the shop in either mode counts as having seen its new items.
    if (NPCShop->ShopIndex == ShopData::GeneralStoreIndex) save.areNewItemsOnGeneralStore = 0;
    if (NPCShop->ShopIndex == ShopData::FlowerStoreIndex) save.areNewItemsOnFlowersStore = 0;
    HeroControl* hero = HeroControl::Current();
    if (hero) hero->SetIsInteracting(false);
    HubHud* hub = HubHud::Current();

    if (buying) {
        // Stores positions rather than items, so that prices still come from the shop's entries. A
        // bag holding the items of entries 2 and 5 gives {2, 5}.
        for (int position = 0; position < static_cast<int>(NPCShop->ObjectsInShop.size()); ++position)
            if (Holds(NPCShop->ObjectsInShop[static_cast<size_t>(position)].item.get()))
                currentActiveItemsToBuy.push_back(position);
        // Nothing to sell. isItOpen is still false, so CloseWindow would return at once; the
        // session and the HUD are put back here instead.
        if (currentActiveItemsToBuy.empty()) {
            engine::Log::Info("No hay items");
            if (hero) HeroHint::Current()->ShakeFullBagDialog();
            session.Close();
            if (hub) {
                hub->ActivatePauseWindowAndBag();
                hub->ActivatePrincipalUI();
            }
            return;
        }
        actualPrice = UnitPrice();
        SetText(quantityTextBuyer, Quantity(1));
        SetText(playerCoinsBuyer, std::to_string(Coins()));
        SetText(priceItemTextBuyer, std::to_string(actualPrice));
        SetText(TotalTextBuyer, std::to_string(actualPrice));
        SetPicture(ItemSpriteBuyer, CurrentEntry()->item);
    } else {
        // Has to come before the search below, which relies on the sold entries being marked.
        NPCShop = setUpShop(*NPCShop);
        const auto& entries = NPCShop->ObjectsInShop;
        const auto first = std::find_if(entries.begin(), entries.end(),
                                        [](const ShopElement& entry) { return entry.isItAvalible; });
        if (first == entries.end()) {
            engine::Log::Info("CloseWindow");
            isItOpen = true; // so that the closing below runs its whole way
            CloseWindow();
            return;
        }
        // With entries 0 and 1 sold, the window starts at 2.
        index = static_cast<int>(first - entries.begin());
        actualPrice = UnitPrice();
        SetText(playerCoins, std::to_string(Coins()));
        SetText(priceItemText, std::to_string(actualPrice));
        SetPicture(ItemSprite, first->item);
        SetText(quantityText, Quantity(1));
        SetText(TotalText, std::to_string(actualPrice));
        if (Coins() < actualPrice) Show(playerCoinsImage, true);
    }

    // Set before ListenToCloseInput, which does nothing while the shop is not open.
    isItOpen = true;
    session.HoldHero();
    session.TakeInterfaceMap();
    if (hub) hub->DeactivatePauseWindowAndBag();
    ListenToCloseInput();
    session.ShowPanel(buying ? windowBuyer.Get() : window.Get());
    SetupBuyButtons();
    engine::Log::Info(std::string("The shop ") + std::to_string(NPCShop->ShopIndex) + " opened " +
                      (buying ? "to buy from the hero" : "to sell to the hero"));
}

// Also called by the confirmation window as it closes, to return the input. The check keeps a shop
// that is itself closing from subscribing again.
void ShopController::ListenToCloseInput() {
    if (isItOpen) session.ListenToClose([this] { CloseWindow(); });
}

// Without an entry, an item or a bag the answer is no, except that an outfit needs no bag.
bool ShopController::EntryFits() const {
    const ShopElement* entry = CurrentEntry();
    if (!entry || !entry->item) return false;
    if (entry->item->isClothing) return true; // an outfit never enters the bag
    const ItemsInventory* bag = Bag();
    // The bag's own rule: a stack already at its limit refuses as surely as a full bag.
    return bag && bag->CanAddItem(*entry->item, actualQuantity);
}

// Shows exactly one of the two buttons. When the shop buys from the hero nothing enters the bag,
// so it counts as fitting.
void ShopController::SetupBuyButtons() {
    const bool fits = buying || EntryFits();
    Show(buyButton, fits);
    Show(inventoryFullButton, !fits);
}

void ShopController::ShowTotals() {
    SetText(buying ? quantityTextBuyer : quantityText, Quantity(actualQuantity));
    SetText(buying ? TotalTextBuyer : TotalText, std::to_string(actualPrice));
}

// Refreshes the window after index has moved. The quantity falls back to 1, so actualPrice, the
// total for the chosen quantity, starts out as the price of one piece.
void ShopController::SetUpItem() {
    const ShopElement* entry = CurrentEntry();
    actualQuantity = 1;
    actualPrice = UnitPrice();
    if (buying) {
        SetText(priceItemTextBuyer, std::to_string(actualPrice));
        SetPicture(ItemSpriteBuyer, entry ? entry->item : nullptr);
    } else {
        if (Coins() < actualPrice) Show(playerCoinsImage, true);
        SetText(priceItemText, std::to_string(actualPrice));
        SetPicture(ItemSprite, entry ? entry->item : nullptr);
    }
    ShowTotals();
    SetupBuyButtons();
}

void ShopController::NextItem() {
    if (!isItOpen || !NPCShop) return;
    Play("UI_NAVIGATION");
    if (buying) {
        const int count = static_cast<int>(currentActiveItemsToBuy.size());
        if (count > 0) index = (index + 1) % count;
    } else {
        const int count = static_cast<int>(NPCShop->ObjectsInShop.size());
        // Looks for the next entry on offer, wrapping past the end. With 4 entries, index 2 and
        // entries 3 and 0 sold, it tries 3, 0 and then 1. The last step lands on index itself, so
        // a lone entry on offer stays selected, and if none is left index does not move.
        for (int step = 1; step <= count; ++step) {
            const int next = (index + step) % count;
            if (NPCShop->ObjectsInShop[static_cast<size_t>(next)].isItAvalible) {
                index = next;
                break;
            }
        }
    }
    SetUpItem();
}

void ShopController::PreviusItem() {
    if (!isItOpen || !NPCShop) return;
    Play("UI_NAVIGATION");
    if (buying) {
        const int count = static_cast<int>(currentActiveItemsToBuy.size());
        // Adding count first keeps the left side from going negative, as % would then give a
        // negative result: index 0 of 3 becomes (0 - 1 + 3) % 3 = 2.
        if (count > 0) index = (index - 1 + count) % count;
    } else {
        const int count = static_cast<int>(NPCShop->ObjectsInShop.size());
        for (int step = 1; step <= count; ++step) {
            // The step can exceed index, so the remainder is lifted back into range: index 0, step
            // 3 and count 4 give -3, then 1.
            const int previous = ((index - step) % count + count) % count;
            if (NPCShop->ObjectsInShop[static_cast<size_t>(previous)].isItAvalible) {
                index = previous;
                break;
            }
        }
    }
    SetUpItem();
}

void ShopController::AddQuantity() {
    const ShopElement* entry = CurrentEntry();
    if (!isItOpen || !entry) return;
    Play("UI_OK_01");
    // Either condition is enough, so an entry that is always available can go up to the larger of
    // the shop-wide limit and its own maximum. Other entries stop at their own maximum.
    if ((entry->isItAlwaysAvailable && actualQuantity < MaxQuantityofObjects) ||
        actualQuantity < entry->maxAvailableQuantity)
        ++actualQuantity;
    // Worked out afresh from the price of one piece: 3 pieces at 20 make 60.
    actualPrice = UnitPrice() * actualQuantity;
    ShowTotals();
    if (Coins() < actualPrice) Show(playerCoinsImage, true);
    // One more piece may no longer fit the bag, which swaps the buy button for the full-bag one.
    SetupBuyButtons();
}

void ShopController::RemoveQuantity() {
    if (!isItOpen || !CurrentEntry()) return;
    Play("UI_OK_01");
    actualQuantity = std::max(1, actualQuantity - 1);
    actualPrice = UnitPrice() * actualQuantity;
    ShowTotals();
    SetupBuyButtons();
}

void ShopController::AddQuantityBuyer() {
    const ShopElement* entry = CurrentEntry();
    if (!isItOpen || !entry) return;
    Play("UI_OK_01");
    const ItemsInventory* bag = Bag();
    const ItemsInventory::Entry stack = bag ? bag->GetItemByItemData(entry->item.get()) : nullptr;
    // The hero cannot offer more than the stack holds: with 4 in the bag, a fifth press leaves the
    // quantity at 4.
    if (!stack || actualQuantity >= stack->quantity) return;
    ++actualQuantity;
    actualPrice = UnitPrice() * actualQuantity;
    ShowTotals();
}

void ShopController::RemoveQuantityBuyer() {
    const ShopElement* entry = CurrentEntry();
    if (!isItOpen || !entry) return;
    Play("UI_OK_01");
    if (!Holds(entry->item.get())) return;
    actualQuantity = std::max(1, actualQuantity - 1);
    actualPrice = UnitPrice() * actualQuantity;
    ShowTotals();
}

// Sorts out refusals before the confirmation opens. BuyItems checks quantity and coins again, and
// the room in the bag too, because it is the step that charges.
void ShopController::CheckIfCanBuy() {
    const ShopElement* entry = CurrentEntry();
    if (!isItOpen || buying || !entry || !entry->item) return;
    // While the save says a ticket is in the bag, the ticket shop refuses another.
    if (NPCShop->ShopIndex == ShopData::TicketShopIndex && SaveData::current().isTicketOnBag) {
        Play("LV_00_UI_ERROR");
        return;
    }
    Play("UI_OK_01");
    // An outfit is held to its own maximum even when it is marked as always available: with a
    // maximum of 1, a quantity of 2 stops here.
    if ((!entry->isItAlwaysAvailable || entry->item->isClothing) &&
        entry->maxAvailableQuantity < actualQuantity)
        return;
    // actualPrice is the total, and having exactly that many coins is enough.
    if (Coins() < actualPrice) {
        if (TweenUtilities* tween = tweenCoinsSeller.Get()) tween->TweenAll();
        return;
    }
    if (ConfirmationShopWindow* confirm = confirmationShopWindow.Get()) {
        // The shop lets go of the close input first, so that one press closes the confirmation and
        // not the shop behind it.
        session.StopListening();
        confirm->OpenWindow(false, entry->item, actualQuantity);
        return;
    }
    BuyItems();
}

// The hero's side of the trade: the item must still be in the bag. True tells the confirmation
// that the shop is buying, which makes its button call SellItem.
void ShopController::CheckIfCanSell() {
    const ShopElement* entry = CurrentEntry();
    if (!isItOpen || !buying || !entry || !Holds(entry->item.get())) return;
    if (ConfirmationShopWindow* confirm = confirmationShopWindow.Get()) {
        session.StopListening();
        confirm->OpenWindow(true, entry->item, actualQuantity);
        return;
    }
    SellItem();
}

void ShopController::ShakeInventoryFullButton() {
    if (engine::Object* full = inventoryFullButton.Get())
        if (TweenUtilities* shake = full->GetComponent<TweenUtilities>()) shake->TweenAll();
    Play("UI_MOCHILA_LLENA_04");
}

// Loads the villager's level and returns true. If there is no record it appends a zeroed one and
// returns false with currentFriendshipLevel untouched, so the caller has to ask again.
bool ShopController::ReadSaveDataForNPC() {
    const NPCMainController* villager = npc.Get();
    const std::string name = villager ? villager->idName : std::string();
    for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == name) {
            currentFriendshipLevel = record.level;
            return true;
        }
    SaveData::current().FriendshipLevels.push_back({name, 0, 0});
    return false;
}

// Saves the new level at once and leaves the display to ShowHearts. The log adds count to
// currentFriendshipLevel, so the caller must update that field after this call, not before.
void ShopController::RaiseHearts(int count) {
    const NPCMainController* villager = npc.Get();
    const std::string name = villager ? villager->idName : std::string();
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == name) record.level += count;
    engine::Log::Info(name + " is now a friend of " + std::to_string(currentFriendshipLevel + count) +
                      " hearts");
    StartRoutine(ShowHearts(count));
}

void ShopController::CountMoneySpent(int spent) {
    for (ShopDataSave& record : SaveData::current().Shops) {
        if (record.ShopIndex != NPCShop->ShopIndex) continue;
        engine::Log::Info("Money Spend Added");
        // Added first, so that the hearts are judged on the total spent here including this
        // purchase.
        record.moneySpendInShop += spent;
        // Opened for no villager (a counter of its own), the shop has nobody to befriend: no record
        // under an empty name, no hearts on the HUD.
        if (!npc) continue;
        const int target = NPCShop->HeartsFor(record.moneySpendInShop);
        // Takes at most two passes: the first may create the record, the second then finds it.
        while (!ReadSaveDataForNPC()) {
        }
        if (currentFriendshipLevel < MaxHearts && target > currentFriendshipLevel) {
            // target is a level, not a gain: at level 1 with a target of 3, two hearts are given.
            const int gained = target - currentFriendshipLevel;
            RaiseHearts(gained);
            currentFriendshipLevel = target;
        }
    }
}

// After the delay, adds the hearts to the collected total, then refreshes the counter, which has
// to come after the total, and shows the pop-up.
engine::Routine ShopController::ShowHearts(int count) {
    co_await engine::WaitForSeconds{HeartsDelaySeconds};
    SaveData::current().HeartsCollected += count;
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* counter = hub->GetHeartsUI())
            if (HeartsControllerUI* hearts = counter->GetComponent<HeartsControllerUI>())
                hearts->UpdateHeartsValues();
    HeroBody* hero = HeroBody::Current();
    if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
        popUp->ShowIndicador(0, nullptr, 0, count, false);
}

// Dropping the reference makes the particles play once per opening; SetUpShop supplies them again.
void ShopController::PlayHearts() {
    if (engine::ParticleSystem* hearts = heartsParticleSystem.Get()) hearts->Play();
    heartsParticleSystem.Reset();
}

// Checks first, then pays, records the sale, hands over the goods and counts the money. A refusal
// leaves bought false and returns before the confirmation is closed or the list rebuilt.
void ShopController::BuyItems() {
    const ShopElement* current = CurrentEntry();
    if (!isItOpen || buying || !current || !current->item) return;
    // A copy, because rebuilding NPCShop below replaces the list that current points into.
    const ShopElement entry = *current;
    const int position = index;
    Play("LV_00_UI_BUY");
    HeroBody* hero = HeroBody::Current();
    const bool oneOffShown = entry.isItAvalible && !entry.isItAlwaysAvailable;
    // limited decides whether the sale is recorded, oneOffShown whether the list is rebuilt
    // straight away. They differ for an outfit that is always available: its sale is recorded
    // without a rebuild here.
    const bool limited = !entry.isItAlwaysAvailable || entry.item->isClothing;
    bool bought = false;
    if (limited && entry.maxAvailableQuantity < actualQuantity) {
        // too many of a one-off: nothing happens
    } else if (Coins() < actualPrice) {
        if (TweenUtilities* tween = tweenCoinsSeller.Get()) tween->TweenAll();
    } else if (!entry.item->isClothing && !(Bag() && Bag()->CanAddItem(*entry.item, actualQuantity))) {
        // Asked before paying: a refused item costs nothing and stays on offer.
        engine::Log::Info("Backpack is full, you can not take " + entry.item->name + "; nothing was charged");
        if (hero) HeroHint::Current()->ShakeFullBagDialog();
        ShakeInventoryFullButton();
    } else {
        // The purse and the save change together, so Coins gives the same answer with or without a
        // hero.
        if (hero) {
            hero->coins(hero->coins() - actualPrice);
            SaveData::current().SetCoins(hero->coins());
        } else {
            SaveData::current().SetCoins(SaveData::current().PlayerCoins - actualPrice);
        }
        SetText(playerCoins, std::to_string(Coins()));
        if (limited) {
            ShopDataSave* record = FirstRecord(NPCShop->ShopIndex);
            // Each position is recorded once, however often the entry is bought. setUpShop reads
            // these positions to take entries off the offer.
            if (record && std::find(record->emptyPositions.begin(), record->emptyPositions.end(), position) ==
                              record->emptyPositions.end())
                record->emptyPositions.push_back(position);
        }
        if (entry.item->isClothing) {
            engine::Log::Info("Unlock New Clothing");
            if (ZadClothing* wardrobe = hero ? hero->GetClothingSystem() : nullptr)
                wardrobe->UnlockZadOutfit(entry.item->indexToUnlock);
            if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
                popUp->ShowIndicador(0, entry.item, 1, 0, false);
        } else if (Bag()) {
            Bag()->AddItem(entry.item, actualQuantity, false, true);
        }
        engine::Log::Info("Bought " + std::to_string(actualQuantity) + " " + entry.item->name + " for " +
                          std::to_string(actualPrice) + " coins");
        // Must run before NextItem, which resets actualPrice to the price of another item.
        CountMoneySpent(actualPrice);
        bought = true;
    }
    SetText(playerCoinsBuyer, std::to_string(Coins()));
    if (!bought) return;
    // Closed before the list moves on: this gives the close input back to the shop, and a
    // CloseWindow below can then release it.
    if (ConfirmationShopWindow* confirm = confirmationShopWindow.Get()) confirm->CloseWindow();
    if (oneOffShown) {
        // Reads the position just recorded, so the entry is no longer on offer and NextItem leaves
        // it: buying entry 1 of 3 moves on to 2 if that one is available.
        NPCShop = setUpShop(*NPCShop);
        const auto& entries = NPCShop->ObjectsInShop;
        if (std::any_of(entries.begin(), entries.end(), [](const ShopElement& e) { return e.isItAvalible; }))
            NextItem();
        else
            CloseWindow();
    } else {
        SetupBuyButtons(); // the bag has changed
    }
    PlayHearts();
    // The ticket shop closes after one purchase. If it has already closed above, this call returns
    // at once.
    if (NPCShop && NPCShop->ShopIndex == ShopData::TicketShopIndex) CloseWindow();
}

// Pays the hero, takes the goods from the bag and ends the visit. An item no longer in the bag is
// refused before any coins move.
void ShopController::SellItem() {
    const ShopElement* current = CurrentEntry();
    if (!isItOpen || !buying || !current) return;
    const std::shared_ptr<ItemData> item = current->item;
    Play("UI_OK_01");
    ItemsInventory* bag = Bag();
    if (!item || !bag || !bag->ContainsItemData(item.get())) return;
    HeroBody* hero = HeroBody::Current();
    const int before = Coins();
    // Coins above the limit are dropped. With a limit of 999, 990 coins and a sale of 20 would
    // leave 999 and log 11 as lost.
    const int after = std::min(before + actualPrice, MaxCoins);
    if (before + actualPrice > MaxCoins)
        engine::Log::Warning("The purse is full: " + std::to_string(before + actualPrice - MaxCoins) +
                             " coins of the sale are lost");
    if (hero) hero->coins(after);
    SaveData::current().SetCoins(after);
    SetText(playerCoinsBuyer, std::to_string(after));
    bag->ConsumeItem(item, actualQuantity, false);
    engine::Log::Info("Sold " + std::to_string(actualQuantity) + " " + item->name + " for " +
                      std::to_string(actualPrice) + " coins");
    // Once the last piece is gone, the bag window must not keep it selected. This follows
    // ConsumeItem so that the check sees what is left.
    if (HubWindows* hub = HubWindows::Current())
        if (InventoryWindowController* bagWindow = hub->GetInventoryWindow())
            if (bagWindow->inventoryItem && bagWindow->inventoryItem->item == item &&
                !bag->ContainsItemData(item.get()))
                bagWindow->ClearSelectedItem2();
    if (ConfirmationShopWindow* confirm = confirmationShopWindow.Get()) confirm->CloseWindow();
    // A sale ends the visit, so currentActiveItemsToBuy is not rebuilt here; the next SetUpShop
    // does that.
    CloseWindow();
    PlayHearts();
}

void ShopController::CloseWindow() {
    if (!isItOpen) return;
    // Cleared before anything else, because closing the confirmation calls back into
    // ListenToCloseInput, which must not subscribe now.
    isItOpen = false;
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetIsInteracting(false);
        // Taken before session.Close and let go in FinishClosing, so that this hold spans the
        // frame CloseRoutine waits for.
        ending.Hold();
    }
    index = 0;
    Play("UI_MENU_EXTIENDE_01");
    if (ConfirmationShopWindow* confirm = confirmationShopWindow.Get())
        if (confirm->isItOpen) confirm->CloseWindow();
    session.StopListening();
    session.Close();
    engine::Log::Info("The shop closed");
    // An inactive object finishes at once, without the selfie check or the wait.
    if (GetObject().ActiveInHierarchy())
        StartRoutine(CloseRoutine());
    else
        FinishClosing();
}

engine::Routine ShopController::CloseRoutine() {
    const NPCMainController* villager = npc.Get();
    const std::string name = villager ? villager->idName : std::string();
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels) {
        // A record qualifies once: it must carry this villager's name, have reached MaxHearts and
        // still have selfieShowed at 0, which is set to 1 below.
        if (record.NPCName != name || record.selfieShowed != 0 || record.level < MaxHearts) continue;
        // The selfie itself is the side-story window's; the shop unlocks it and marks it shown.
        if (NPCShop && NPCShop->haveSelfie) {
            for (SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
                if (selfie.id == NPCShop->shopSelfieIndex) selfie.isUnlocked = 1;
            if (HubWorld* hub = HubWorld::Current()) hub->CheckSelfies();
            engine::Log::Info(name + "'s selfie unlocked");
        }
        record.selfieShowed = 1;
    }
    co_await engine::NextFrame{};
    FinishClosing();
}

// The common last step of the ways to close. ending is released at the very end, after the
// selection and the HUD have been put back.
void ShopController::FinishClosing() {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    session.StopListening();
    ending.Release();
}

// A shop already closed may still be waiting in CloseRoutine, so its hold is released here. An
// open one is wound up on the spot, without the closing sound, the selfie check or the frame's
// wait.
void ShopController::OnDeactivate() {
    if (!isItOpen) {
        ending.Release();
        return;
    }
    isItOpen = false;
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    session.Close();
    FinishClosing();
}
