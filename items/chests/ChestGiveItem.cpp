/*
 * Opens a reward chest once and hands over what it holds. On start the save record decides between
 * a closed chest and the already opened look. OpenChest then works in a fixed order: room for the
 * reward, the required item, the opened state and its record, and at last the Opening routine,
 * which waits and gives an outfit, coins or a bag item. Both refusals return before the chest
 * changes its look or its record.
 */
#include "items/chests/ChestGiveItem.h"
#include "activities/wardrobe/ZadClothing.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include <string>

namespace {

constexpr float OpenSeconds = 0.5f;

ItemsInventory* HeroBag() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void ClearDisplayFlags() {
    HubStory* hub = HubStory::Current();
    if (!hub) return;
    hub->SetShowingItem(false);
    if (ViewInventoryItemPresentation* card = HubWindows::Current()->GetItemPresentation())
        card->showingItem = false;
}

void Present(const ItemData& item, int quantity) {
    HubWindows* hub = HubWindows::Current();
    if (ViewInventoryItemPresentation* card = hub ? hub->GetItemPresentation() : nullptr)
        card->ShowNewItemItemsDSata(item, quantity);
}

} // namespace

// The pointer goes into the save's own list, so it holds only until a record is added or removed
// there; use it at once.
ChestSaveData* ChestGiveItem::FindRecord(const std::string& id) {
    for (ChestSaveData& record : SaveData::current().ChestSaveData)
        if (record.id == id) return &record;
    return nullptr;
}

void ChestGiveItem::OnStart() {
    CheckOnSaveSystem();
}

void ChestGiveItem::CheckOnSaveSystem() {
    if (ID.empty())
        engine::Log::Warning("A reward chest has no save id; it opens anew on every visit.", &GetObject());
    // A record is kept whether or not the chest was opened: 1 restores the open look, 0 leaves it
    // closed and adds no second record.
    if (const ChestSaveData* record = FindRecord(ID)) {
        if (record->hasBeenOpened == 1) AlreadyOpened();
        return;
    }
    // A first visit adds the record closed. SaveChest only changes records that exist, so this
    // must have run before the chest opens.
    SaveData::current().ChestSaveData.push_back(ChestSaveData{ID, 0, 0});
}

bool ChestGiveItem::CheckIfWillHaveAvailableSpace() const {
    const ItemsInventory* bag = HeroBag();
    return bag && !bag->isFullBackpack();
}

// Outfits, coins and an empty reward need no place in the bag, so they fit even when it is full or
// missing. Any other reward needs the hero's bag to accept the whole quantity.
bool ChestGiveItem::RewardFits() const {
    if (rewardIsClothing || !rewardItem || rewardItem->id == CoinsId) return true;
    const ItemsInventory* bag = HeroBag();
    return bag && bag->CanAddItem(*rewardItem, rewardItemQuantity);
}

void ChestGiveItem::OpenChest() {
    if (opened) return;
    HeroHint* hero = HeroHint::Current();
    ItemsInventory* bag = HeroBag();
    // Asked while the required item is still in the bag, so a slot that handing it over would free
    // does not count yet.
    if (!RewardFits()) {
        if (hero) hero->ShakeFullBagDialog();
        engine::Log::Info("The chest " + ID + " stays closed: the bag has no room for its " +
                          (rewardItem ? rewardItem->name : std::string("reward")));
        return;
    }
    if (requiredItem) {
        if (!bag || !bag->ContainsItemData(requiredItem.get())) {
            if (hero) hero->ShakeFullBagDialog(requiredItem->sprite);
            engine::Log::Info("The chest " + ID + " needs a " + requiredItem->name + " to open");
            return;
        }
        bag->ConsumeItem(requiredItem, 1, false);
        ClearDisplayFlags();
    }
    opened = true;
    MarkAsOpened();
    SaveChest();
    if (GetObject().ActiveInHierarchy()) opening = StartRoutine(Opening());
}

engine::Routine ChestGiveItem::Opening() {
    co_await engine::WaitForSeconds{OpenSeconds};
    // Looked up after the wait, as the hero and the hub may have changed during it.
    HeroBody* hero = HeroBody::Current();
    HubWindows* hub = HubWindows::Current();
    if (rewardIsClothing) {
        ClearDisplayFlags();
        if (rewardItem) Present(*rewardItem, rewardItemQuantity);
        if (ZadClothing* wardrobe = hero ? hero->GetClothingSystem() : nullptr)
            wardrobe->UnlockZadOutfit(clothingIndex);
        engine::Log::Info("The chest " + ID + " gave Zad outfit " + std::to_string(clothingIndex));
        co_return;
    }
    if (!rewardItem) co_return;
    if (rewardItem->id == CoinsId) {
        SaveData& save = SaveData::current();
        // The hero's count is set first and read back for the save, so both agree on it: 120 saved
        // coins and a reward of 50 ask for 170. With no hero the save is raised alone.
        if (hero) {
            hero->coins(save.PlayerCoins + rewardItemQuantity);
            save.SetCoins(hero->coins());
        } else {
            save.SetCoins(save.PlayerCoins + rewardItemQuantity);
        }
        ClearDisplayFlags();
        Present(*rewardItem, rewardItemQuantity);
        if (AudioManagerController* audio = AudioManagerController::Instance())
            audio->PlaySFX("LV_00_ZAD_COINS");
        engine::Log::Info("The chest " + ID + " gave " + std::to_string(rewardItemQuantity) +
                          " coins; Zad has " + std::to_string(save.PlayerCoins));
        co_await engine::WaitForSeconds{OpenSeconds};
        co_return;
    }
    Present(*rewardItem, rewardItemQuantity);
    ItemsInventory* bag = HeroBag();
    // Checked before opening; only a bag changed in the wait can still refuse.
    if (!bag || !bag->AddItem(rewardItem, rewardItemQuantity, false, true)) {
        engine::Log::Info(std::string(FullBagLog));
        co_return;
    }
    if (InventoryWindowController* window = hub ? hub->GetInventoryWindow() : nullptr)
        window->ClearSelectedItem();
    engine::Log::Info("The chest " + ID + " gave " + std::to_string(rewardItemQuantity) + " " +
                      rewardItem->name);
}

void ChestGiveItem::MarkAsOpened() {
    if (AudioManagerController* audio = AudioManagerController::Instance())
        audio->PlaySFX("LV_00_INDOOR_CHEST_OPEN");
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(OpenChestAnim);
    if (engine::Object* point = interactionSourceObject.Get()) point->SetActive(false);
}

// Marks each record with this id, so a doubled record cannot leave FindRecord reading a closed
// one.
void ChestGiveItem::SaveChest() {
    for (ChestSaveData& record : SaveData::current().ChestSaveData)
        if (record.id == ID) record.hasBeenOpened = 1;
}

// Restores the look of an earlier visit: another trigger than MarkAsOpened and no sound, with
// opened set so that OpenChest returns at once.
void ChestGiveItem::AlreadyOpened() {
    opened = true;
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(alreadyOpenedChest);
    if (engine::Object* point = interactionSourceObject.Get()) point->SetActive(false);
}
