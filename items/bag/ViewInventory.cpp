/*
 * Keeps the grid in step with the bag along two paths. Hook subscribes to the bag: an add runs
 * through OnItemAdded to one new slot, or to none when the entry is already shown, and an entry
 * that leaves runs through erraseUIObject. Refresh and a reload of the save throw all slots away
 * and build them again from the bag's entries. slots and uiSlots describe the same slot at the
 * same index, so every removal has to take that index out of both.
 */
#include "items/bag/ViewInventory.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/InventorySaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include <algorithm>

engine::Ref<ViewInventoryItem> ViewInventory::currentItemMenu;

void ViewInventory::OnStart() {
    Hook();
    // A window that opened this frame has built its slots already, and may have focused one.
    if (slots.empty()) Rebuild();
}

// May be called again and again. A call made before there was a hero hooked nothing, so hooking is
// tried anew each time. Slot pointers taken earlier are dead afterwards, as every slot object is
// replaced.
void ViewInventory::Refresh() {
    Hook();
    Rebuild();
}

void ViewInventory::OnDeactivate() {
    currentItemMenu.Reset();
}

// A bag set on the grid wins over the hero's. The result is null while neither exists.
ItemsInventory* ViewInventory::Bag() const {
    if (inventory) return inventory.get();
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->GetInventory() : nullptr;
}

void ViewInventory::Hook() {
    std::shared_ptr<ItemsInventory> bag = inventory;
    if (!bag)
        if (HeroBody* hero = HeroBody::Current()) bag = hero->SharedInventory();
    // Without a bag nothing is recorded, so a later call can still succeed. The same bag again is
    // skipped, which keeps the subscriptions as they are.
    if (!bag || bag == hooked) return;
    // Shared ownership keeps the bag alive for as long as the grid listens to it.
    hooked = bag;
    added = bag->ItemAdded.Subscribe(
        [this](std::shared_ptr<InventoryItem> entry, const std::vector<InventorySaveData>& records,
               bool isItChest, std::shared_ptr<InventoryItem> itemToShow, bool showPresentation) {
            OnItemAdded(std::move(entry), records, isItChest, std::move(itemToShow), showPresentation);
        });
    consumed =
        bag->ItemConsumed.Subscribe([this](std::shared_ptr<InventoryItem> entry) { erraseUIObject(entry); });
}

void ViewInventory::OnItemAdded(std::shared_ptr<InventoryItem> entry,
                                const std::vector<InventorySaveData>& records, bool isItChest,
                                std::shared_ptr<InventoryItem> itemToShow, bool showPresentation) {
    // A rebuild from the save binds its slots to the bag's own entries rather than to copies of the
    // records: a copy would never hear of a later change.
    if (!entry || !records.empty()) {
        Rebuild();
        return;
    }
    // Adds into a chest, and adds that ask for no presentation, never bring up the card.
    const bool present = itemToShow && !isItChest && showPresentation;
    // An entry already on the grid gets no second slot; its count is redrawn through the slot's
    // own subscription to the stack.
    if (ViewInventoryItem* slot = SlotOf(entry.get())) {
        const ItemData* item = itemToShow ? itemToShow->Item() : nullptr;
        if (present && item && item->alwaysNew) {
            Present(itemToShow, *slot);
            return;
        }
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_UI_DENY_OBJECT");
        return;
    }
    // Slots showing the same item under another entry go first, so the item is not shown twice.
    // This has to precede the next line, which moves the entry away.
    erraseUIObject(entry);
    ViewInventoryItem* slot = CreateNewItem(std::move(entry));
    if (present && slot) Present(itemToShow, *slot);
}

ViewInventoryItemPresentation* ViewInventory::Presentation() const {
    if (ViewInventoryItemPresentation* card = newItemPresentation.Get()) return card;
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->GetItemPresentation() : nullptr;
}

// With no card, or with one still showing an earlier item, nothing hides the slot and it is simply
// visible at once.
void ViewInventory::Present(const std::shared_ptr<InventoryItem>& itemToShow, ViewInventoryItem& slot) {
    // The slot stays hidden until the card has shrunk into it.
    if (ViewInventoryItemPresentation* card = Presentation()) card->ShowNewItem(itemToShow, &slot, true);
}

// Matches the very entry, not its item as erraseUIObject does. A null entry would match a slot
// without a stack, so OnItemAdded rules null out first.
ViewInventoryItem* ViewInventory::SlotOf(const InventoryItem* entry) const {
    for (const engine::Ref<ViewInventoryItem>& slot : slots)
        if (ViewInventoryItem* shown = slot.Get(); shown && shown->inventoryItem.get() == entry) return shown;
    return nullptr;
}

// The old slots go before the bag is looked up, so without a bag the grid ends up empty.
void ViewInventory::Rebuild() {
    erraseUIObjects();
    if (const ItemsInventory* bag = Bag())
        for (const std::shared_ptr<InventoryItem>& entry : bag->Items())
            CreateNewItem(entry);
}

ViewInventoryItem* ViewInventory::CreateNewItem(std::shared_ptr<InventoryItem> entry) {
    engine::Object* parent = slotsContainer.Get();
    if (!parent) parent = &GetObject();
    engine::Object* object = nullptr;
    if (!itemTemplate.empty() && GetRuntime().HasTemplate(itemTemplate))
        object = GetRuntime().InstantiateAsChild(itemTemplate, parent->transform);
    if (!object) object = &parent->CreateChild("Slot");
    ViewInventoryItem* slot = object->GetComponent<ViewInventoryItem>();
    if (!slot) slot = &object->AddComponent<ViewInventoryItem>();
    // uiSlots is one longer than slots until the slot is added below, so nothing SetItem does may
    // remove a slot.
    uiSlots.emplace_back(object);
    slot->SetItem(std::move(entry), this);
    slots.emplace_back(slot);
    return slot;
}

// A slot calls this on itself when its stack runs out, and must do nothing more after it. A slot
// that is not in this grid is ignored.
void ViewInventory::RemoveItem(ViewInventoryItem& slot) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Get() != &slot) continue;
        if (engine::Object* object = uiSlots[i].Get()) GetRuntime().Destroy(*object);
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        uiSlots.erase(uiSlots.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void ViewInventory::erraseUIObject(const std::shared_ptr<InventoryItem>& entry) {
    const ItemData* item = entry ? entry->Item() : nullptr;
    // Runs backwards, so an erase shifts only slots already visited: with 3 slots the indexes are
    // 2, 1, 0. An empty list never enters the loop.
    for (std::size_t i = slots.size(); i-- > 0;) {
        const ViewInventoryItem* slot = slots[i].Get();
        // A live slot without a stack stays, while a handle whose slot is already gone falls
        // through and is swept out.
        if (slot && (!slot->inventoryItem || slot->inventoryItem->Item() != item)) continue;
        if (engine::Object* object = uiSlots[i].Get()) GetRuntime().Destroy(*object);
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        uiSlots.erase(uiSlots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ViewInventory::erraseUIObjects() {
    for (const engine::Ref<engine::Object>& entry : uiSlots)
        if (engine::Object* object = entry.Get()) GetRuntime().Destroy(*object);
    uiSlots.clear();
    slots.clear();
}
