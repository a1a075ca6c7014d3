/*
 * Takes a stack lying in the world into the bag or the purse. On start a leaveable item claims a
 * slot in the hub's dropped-items table and begins its expiry. Collect then picks one route by
 * item id and flags; the routes through StartCollection run as a routine on the source, the two
 * coin routes finish at once. A successful route ends in FinishCollected, which gives the slot
 * back before the object goes. `registered` keeps the slot from being freed twice, `collecting`
 * the stack from being taken twice.
 */
#include "items/pickups/ItemSource.h"
#include "activities/garden/FlowerController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/DropedItemsController.h"
#include "items/pickups/QuantityItemVisualizer.h"
#include "player/interaction/ICollector.h"
#include <string>

namespace {

constexpr const char* FullBagLine = "Backpack is full, you can not take chest item";

void Play(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

// Null without a hub, so the callers test it. It is looked up at each use, so no pointer to the
// table is kept across a wait.
DropedItemsController* DropTable() {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetDropedItemsController() : nullptr;
}

} // namespace

// Replaces the pointer, not the contents: a table slot sharing the former stack would keep that
// one, so the item has to be set before OnStart registers the source.
void ItemSource::SetItem(std::shared_ptr<ItemData> data, int quantity) {
    item = std::make_shared<InventoryItem>(std::move(data), quantity);
}

ItemData* ItemSource::Item() const {
    return item ? item->Item() : nullptr;
}

int ItemSource::Quantity() const {
    return item ? item->Quantity() : 0;
}

void ItemSource::SetQuantity(int quantity) {
    if (item) item->Quantity(quantity);
}

// Taking 2 of 5 leaves 3 and keeps the slot; taking 5 or more goes to FinishCollected. Zero or a
// negative count changes nothing.
void ItemSource::TakeFromStack(int taken) {
    if (!item || taken <= 0) return;
    if (Quantity() > taken) {
        // The shared stack lowers the dropped-items record as well.
        SetQuantity(Quantity() - taken);
        // Switching off and on again runs OnActivate, which redraws the number.
        GetObject().SetActive(false);
        GetObject().SetActive(true);
        return;
    }
    FinishCollected();
}

void ItemSource::OnActivate() {
    ShowQuantity();
}

// A single item needs no number: a count of 1 hides it, a count of 2 shows it.
void ItemSource::ShowQuantity() {
    QuantityItemVisualizer* shown = qntTextController.Get();
    if (!shown) return;
    const int quantity = Quantity();
    shown->SetText(std::to_string(quantity));
    // A number drawn on the pickup's own object is only written: hiding it would hide the pickup.
    if (&shown->GetObject() != &GetObject()) shown->GetObject().SetActive(quantity > 1);
}

// A source that gets no slot, for want of a hub or of room in the table, starts no expiry and so
// stays where it lies.
void ItemSource::OnStart() {
    if (IsItFarmingObject && !flower)
        flower = engine::Ref<FlowerController>(GetObject().GetComponent<FlowerController>());
    const ItemData* data = Item();
    if (!data || !data->leaveable || isItQuestItem || isItCoin || registered) return;
    DropedItemsController* table = DropTable();
    if (!table) return;
    indexInListOfDrop = table->AddAnObjectToTheList(*this);
    registered = indexInListOfDrop >= 0;
    if (registered) expiry = StartRoutine(Expire());
}

// The lifetime is read once, before the wait: 1 minute gives 60 seconds, which is also the
// lifetime when there is no table.
engine::Routine ItemSource::Expire() {
    const DropedItemsController* table = DropTable();
    const int minutes = table ? table->minutesToDisapear : 1;
    co_await engine::WaitForSeconds{static_cast<float>(minutes) * 60.0f};
    if (const ItemData* data = Item())
        engine::Log::Info("The " + data->name + " left here is gone.", &GetObject());
    FreeDropSlot();
    GetRuntime().Destroy(GetObject());
}

// `registered` is cleared first, so a later call returns at once and cannot free a slot that
// another item has taken since. On a pick-up, stopping the expiry keeps it from destroying an
// object that was only switched off.
void ItemSource::FreeDropSlot() {
    if (!registered) return;
    registered = false;
    if (DropedItemsController* table = DropTable()) table->RemoveAnObjectToTheList(indexInListOfDrop);
    expiry.Stop();
}

// The two flags work apart: with the defaults the object is only switched off, with both it is
// switched off and destroyed, with neither it stays in the world.
void ItemSource::FinishCollected() {
    FreeDropSlot();
    if (disableOnCollect) GetObject().SetActive(false);
    if (destroyOnCollect) GetRuntime().Destroy(GetObject());
}

void ItemSource::Collect(ICollector& collector) {
    if (collecting) return;
    const ItemData* data = Item();
    if (!data) {
        engine::Log::Warning("ItemSource on " + GetObject().name + " has no item set.", &GetObject());
        return;
    }
    // Coins are told by their item id before the inventory is asked for, so a collector without a
    // bag can still take them.
    if (data->id == CoinsId) {
        CollectCoins();
        return;
    }
    ItemsInventory* bag = collector.GetInventory();
    if (!bag) {
        engine::Log::Warning("The collector of " + GetObject().name + " has no inventory; the item stays.",
                             &GetObject());
        return;
    }
    // The first flag that is set decides. A plant not yet fully grown ends here with nothing
    // taken, even if a later flag is set as well.
    if (IsItFarmingObject) {
        if (const FlowerController* plant = flower.Get(); plant && plant->isOnLastLevel())
            StartCollection(*this, *bag, false);
    } else if (IsItFishingObject) {
        StartCollection(*this, *bag, false);
    } else if (isItCoin) {
        CollectCoinFlagged(*bag);
    } else if (isItPuzzleItem) {
        Play("LV_Fanfarria_9");
        StartCollection(*this, *bag, true);
    } else {
        CollectStack(*bag);
    }
}

void ItemSource::CollectCoins() {
    Play("LV_00_ZAD_COINS");
    SaveData& save = SaveData::current();
    // Both counts cap at 999; what lies beyond the cap stays in the world no longer.
    save.SetCoins(save.PlayerCoins + Quantity());
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        // The hero gets the number back from the save, after SetCoins has capped it, so the two
        // counts agree.
        hero->coins(save.PlayerCoins);
        HeroHint::Current()->ShowItemOnDialog(*Item());
    }
    FinishCollected();
    ItemCollected.Invoke();
    Play("LV_00_UI_DENY_OBJECT");
}

void ItemSource::CollectCoinFlagged(ItemsInventory& bag) {
    if (!bag.AddItem(item->item, Quantity(), false, true)) {
        engine::Log::Info(FullBagLine, &GetObject());
        return;
    }
    FinishCollected();
    ItemCollected.Invoke();
}

// Pieces found with a parent each get a collection of their own; the pressed source is the
// fallback when there is no such piece. One already being collected is passed over.
void ItemSource::CollectStack(ItemsInventory& bag) {
    bool anyOnTop = false;
    for (ItemSource* piece : GetObject().GetComponentsInChildren<ItemSource>()) {
        if (!piece->GetObject().Parent() || piece->collecting) continue;
        anyOnTop = true;
        StartCollection(*piece, bag, false);
    }
    if (!anyOnTop) StartCollection(*this, bag, false);
}

// The mark is set before the routine starts, so a second press meets the guard in Collect. The
// routine is started on the piece itself and kept in its own slot, so pieces collected together do
// not replace each other's.
void ItemSource::StartCollection(ItemSource& source, ItemsInventory& bag, bool puzzle) {
    source.collecting = true;
    source.collection =
        source.StartRoutine(source.Collection(engine::Ref<ItemSource>(&source), &bag, puzzle));
}

// The bag is asked twice before anything changes in the world, and both refusals clear
// `collecting`, so the pickup can be tried again. The shared pointer keeps the item's data alive
// through the celebration.
engine::Routine ItemSource::Collection(engine::Ref<ItemSource> self, ItemsInventory* bag, bool puzzle) {
    ItemSource& source = *self.Get();
    const std::shared_ptr<ItemData> data = source.item->item;
    const int quantity = source.Quantity();
    HeroBody* hero = HeroBody::Current();
    // A new kind needs a free entry; a kind already carried may still join its stack.
    if (bag->isFullBackpack() && !bag->ContainsItemData(data.get())) {
        if (hero) HeroHint::Current()->ShakeFullBagDialog(data->sprite);
        source.collecting = false;
        co_return;
    }
    if (!bag->AddItem(data, quantity, false, !puzzle)) {
        engine::Log::Info(FullBagLine, &source.GetObject());
        source.collecting = false;
        co_return;
    }
    // Made transparent, not switched off, as the object still has to carry the routine through the
    // celebration.
    if (engine::SpriteRenderer* look = source.GetObject().GetComponentInChildren<engine::SpriteRenderer>())
        look->color.a = 0.0f;
    if (puzzle && hero) {
        source.celebration.Hold();
        hero->ShowItemPuzzle(data->sprite);
        hero->Celebrate();
        co_await engine::WaitForSeconds{CelebrationSeconds};
        // Asked for anew, as the hero met before the wait may be gone after it.
        if (HeroBody* still = HeroBody::Current()) still->ResetAnimations();
    }
    if (source.registered)
        engine::Log::Info("RemoveFromList: " + std::to_string(source.indexInListOfDrop), &source.GetObject());
    source.celebration.Release();
    source.collecting = false;
    source.ItemCollected.Invoke();
    // Comes last, since it may switch off or destroy the object on which the routine runs.
    source.FinishCollected();
}
