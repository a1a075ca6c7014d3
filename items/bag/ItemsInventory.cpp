/*
 * Keeps the stacks of one container, bag or chest, and the matching records of the save. Adds and
 * takes run through the same pattern: check the request, change the entry, raise the events, then
 * bring the hero's selection and the save records into line. Key items bypass the stacks and
 * become flags in the save. Loading goes the other way, building entries from saved records
 * without writing to those records, so whatever does not fit stays saved. Entries are matched by
 * the ItemData object, records by number, where a record's IDItem is the item's id minus one.
 */
#include "items/bag/ItemsInventory.h"
#include "engine/core/Log.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "screens/journal/FishesController.h"
#include <algorithm>
#include <string>

namespace {

std::string Named(const ItemData& item) {
    return "item " + std::to_string(item.id) + " (" + item.name + ")";
}

} // namespace

// Adding, the room check and loading all ask this first, so an id listed here never gets an entry
// through them.
bool ItemsInventory::IsKeyItem(int itemId) {
    return itemId == normalGlassId || itemId == ticketId || itemId == goldenGlassId || itemId == mirrorId;
}

// Tells whether AddItem would have room, changing nothing. An item already held needs space in its
// own stack, even when every entry is taken; a new one needs a free entry. If the limit were 99, a
// stack of 95 would accept 4 more but not 5: the add is refused whole, never split into a second
// stack.
bool ItemsInventory::CanAddItem(const ItemData& item, int quantity) const {
    if (IsKeyItem(item.id)) return true;
    if (quantity <= 0) return false;
    if (const Entry entry = GetItemByItemData(&item)) return entry->quantity + quantity <= MaxQntPerObject;
    return static_cast<int>(items.size()) < inventorySize && quantity <= MaxQntPerObject;
}

bool ItemsInventory::AddItem(const std::shared_ptr<ItemData>& item, int quantity, bool isItChest,
                             bool showPlayerDialog) {
    if (!item) {
        engine::Log::Error("ItemsInventory.AddItem was given no item; nothing was added.");
        return false;
    }
    if (item->isClothing)
        engine::Log::Warning("Adding clothing item to Inventory, are you sure this is correct?");
    // Comes before the checks below, so a refused add resets this too.
    if (HubStory* hub = HubStory::Current()) hub->SetShowingItem(false);

    // Key items ignore the quantity: they are a flag, whatever the bag holds.
    if (IsKeyItem(item->id)) {
        // Returns before any event, selection change or save record: a key item leaves no trace
        // but its flag.
        SetKeyItemFlag(item->id);
        return true;
    }
    // A negative add would turn a stack negative and lower the save record behind the bag's back.
    if (quantity <= 0) {
        engine::Log::Warning("ItemsInventory.AddItem refused " + std::to_string(quantity) + " of " +
                             Named(*item) + ": the quantity must be positive.");
        return false;
    }
    if (!CanAddItem(*item, quantity)) return Refuse();

    // The room was checked above, so joining cannot pass the stack limit and a new entry cannot
    // pass the bag's size.
    Entry entry = GetItemByItemData(item.get());
    if (entry) {
        entry->AddItem(quantity);
    } else {
        entry = std::make_shared<InventoryItem>(item, quantity);
        items.push_back(entry);
    }

    static const std::vector<InventorySaveData> noRecords;
    // Listeners get the whole stack first and, as the fourth argument, a separate InventoryItem
    // with just the amount added. Adding 2 to a stack of 3 passes an entry of 5 and another of 2.
    // The empty record list sets this apart from the call made after a load.
    ItemAdded.Invoke(entry, noRecords, isItChest, std::make_shared<InventoryItem>(item, quantity),
                     showPlayerDialog);
    InventoryChanged.Invoke(*this);
    // Raised on every successful add that leaves the bag full, including one that merely grew an
    // existing stack.
    if (static_cast<int>(items.size()) >= inventorySize) InventoryFilled.Invoke(*this);

    HeroBody* hero = HeroBody::Current();
    // An empty hand takes the new stack; a selection already made is left alone.
    if (hero && !hero->GetCurrentSelectedItem()) {
        hero->SetCurrentSelectedItem(entry);
        hero->GetChangedItemSelected().Invoke();
    }
    if (showPlayerDialog && hero) HeroHint::Current()->ShowItemOnDialog(*item);
    // The save is updated after the events, so a listener that reads the records during them still
    // sees the old quantity.
    MirrorAdd(item->id, quantity);
    RegisterTreasure(item);
    return true;
}

// The false is AddItem's own result, so a full bag leaves entries and records as they were.
bool ItemsInventory::Refuse() {
    if (HeroHint* hero = HeroHint::Current()) hero->ShakeFullBagDialog();
    engine::Log::Info("No se añadio el item por espacio");
    return false;
}

void ItemsInventory::SetKeyItemFlag(int itemId) {
    SaveData& save = SaveData::current();
    switch (itemId) {
    case normalGlassId:
        save.isNormalGlassOnBag = 1;
        break;
    case ticketId:
        save.isTicketOnBag = 1;
        break;
    case goldenGlassId:
        save.isGoldenGlassOnBag = 1;
        break;
    case mirrorId:
        save.isMirrorOnBag = 1;
        break;
    default:
        break;
    }
}

// Runs for each successful add of a listed id, not just the first; without a hub or its controller
// nothing is registered.
void ItemsInventory::RegisterTreasure(const std::shared_ptr<ItemData>& item) {
    if (std::find(std::begin(treasureIds), std::end(treasureIds), item->id) == std::end(treasureIds)) return;
    HubWindows* hub = HubWindows::Current();
    if (FishesController* treasures = hub ? hub->GetTreasuresController() : nullptr)
        treasures->TrapFish(item);
}

// Adds to the first record of the item, or appends one. An item with id 8 is kept under IDItem 7.
void ItemsInventory::MirrorAdd(int itemId, int quantity) {
    std::vector<InventorySaveData>& records = SaveData::current().Inventoryitems;
    for (InventorySaveData& record : records)
        if (record.IDItem + 1 == itemId) {
            record.quantity += quantity;
            return;
        }
    records.push_back(InventorySaveData{itemId - 1, quantity});
}

// A load may have joined several records of one item into one entry, so what left the entry is
// taken from them in order until it is all accounted for.
void ItemsInventory::MirrorConsume(int itemId, int quantity) {
    std::vector<InventorySaveData>& records = SaveData::current().Inventoryitems;
    for (auto it = records.begin(); it != records.end() && quantity > 0;) {
        if (it->IDItem + 1 != itemId) {
            ++it;
            continue;
        }
        // Taking 6 from records of 5 and 3 empties and erases the first, then leaves 2 in the
        // second. A record below zero gives nothing and is erased on the way.
        const int taken = std::min(quantity, std::max(it->quantity, 0));
        it->quantity -= taken;
        quantity -= taken;
        if (it->quantity <= 0)
            it = records.erase(it);
        else
            ++it;
    }
}

// Returns whether the entry accepted the take; an item the bag does not hold gives false. A
// quantity of 0 is let through because ClearIventory uses it to remove stacks that are already at
// or below zero. With erasingData the save records stay untouched.
bool ItemsInventory::ConsumeItem(const std::shared_ptr<ItemData>& item, int quantity, bool erasingData) {
    if (!item) {
        engine::Log::Error("ItemsInventory.ConsumeItem was given no item; nothing was taken.");
        return false;
    }
    // A negative take would grow the stack and the save record: refuse it.
    if (quantity < 0) {
        engine::Log::Warning("ItemsInventory.ConsumeItem refused " + std::to_string(quantity) + " of " +
                             Named(*item) + ": the quantity must not be negative.");
        return false;
    }
    bool taken = false;
    if (Entry entry = GetItemByItemData(item.get())) {
        taken = entry->ConsumeItem(quantity);
        if (entry->quantity <= 0) {
            // Listeners hear of the emptied stack while it is still in the list; the local pointer
            // keeps it alive past the erase.
            ItemConsumed.Invoke(entry);
            items.erase(std::remove(items.begin(), items.end(), entry), items.end());
        }
    }
    // A refused take leaves the record as the bag is, or the next load would show fewer items than
    // the bag held.
    if (taken && !erasingData) MirrorConsume(item->id, quantity);
    // Must follow the erase, since the selection is dropped only when the bag no longer contains
    // the item.
    RefreshSelection(item.get());
    InventoryChanged.Invoke(*this);
    return taken;
}

// Acts only when the touched item is the one in hand. The event is raised even if the stack
// remains, so that its new count can be shown, and the selection is cleared first so listeners do
// not see a stack that is gone.
void ItemsInventory::RefreshSelection(const ItemData* item) {
    HeroBody* hero = HeroBody::Current();
    if (!hero || !hero->GetCurrentSelectedItem() || hero->GetCurrentSelectedItem()->Item() != item) return;
    if (!ContainsItemData(item)) hero->SetCurrentSelectedItem(nullptr);
    hero->GetChangedItemSelected().Invoke();
}

// Compares the object's address, not its id: two ItemData objects with the same id would count as
// different items here.
ItemsInventory::Entry ItemsInventory::GetItemByItemData(const ItemData* itemData) const {
    if (!itemData) return nullptr;
    for (const Entry& entry : items)
        if (entry->Item() == itemData) return entry;
    return nullptr;
}

ItemsInventory::Entry ItemsInventory::GetItemById(int id) const {
    for (const Entry& entry : items)
        if (entry->Item() && entry->Item()->id == id) return entry;
    return nullptr;
}

ItemsInventory::Entry ItemsInventory::GetItemByName(std::string_view name) const {
    for (const Entry& entry : items)
        if (entry->Item() && entry->Item()->name == name) return entry;
    return nullptr;
}

// Entries already present are kept and records join them, so a second call with the same list
// would add the quantities again. An empty list returns at once, without raising ItemAdded.
void ItemsInventory::SetUpInventory(const std::vector<InventorySaveData>& savedItems, bool isItChest) {
    if (savedItems.empty()) return;
    HubWorld* hub = HubWorld::Current();
    const ItemDataSaveController* database = hub ? hub->SharedItems().get() : nullptr;
    if (!database) {
        engine::Log::Error("ItemsInventory.SetUpInventory found no item database on the hub; the " +
                           std::to_string(savedItems.size()) + " saved records stay in the save unbuilt.");
        return;
    }
    for (const InventorySaveData& record : savedItems) {
        // By id, never by place: an index outside the database is a damaged or newer save.
        const std::shared_ptr<ItemData> item = database->FindBySaveIndex(record.IDItem);
        if (!item || ItemDataSaveController::IsPlaceholder(*item)) {
            engine::Log::Warning("The item database has no item for saved IDItem " +
                                 std::to_string(record.IDItem) +
                                 "; the record stays in the save but builds no entry.");
            continue;
        }
        if (RebuildRecord(record, item)) InventoryChanged.Invoke(*this);
    }
    std::string held;
    for (const Entry& entry : items)
        held += (held.empty() ? "" : ", ") + entry->item->name + " x" + std::to_string(entry->quantity) +
                " (IDItem " + std::to_string(entry->item->id - 1) + ")";
    engine::Log::Info("The " + std::string(isItChest ? "chest" : "bag") + " holds " +
                      std::to_string(items.size()) + " stacks from " + std::to_string(savedItems.size()) +
                      " saved records: " + held);
    // The null entry tells listeners that this is a whole load, described by the records instead.
    ItemAdded.Invoke(nullptr, savedItems, isItChest, nullptr, true);
    // As with the first thing put into an empty bag: a resumed game starts with its first stack in
    // hand, or the use key would stay dead until something new is picked up.
    HeroBody* hero = HeroBody::Current();
    // Chests and bags other than the hero's never touch his hand, and a selection the bag still
    // contains is kept.
    if (!isItChest && hero && hero->GetInventory() == this && !items.empty() &&
        (!hero->GetCurrentSelectedItem() || !ContainsItemData(hero->GetCurrentSelectedItem()->Item()))) {
        hero->SetCurrentSelectedItem(items.front());
        engine::Log::Info("Zad has the " + items.front()->item->name + " in hand");
        hero->GetChangedItemSelected().Invoke();
    }
}

// Returns true when the bag changed, which is what makes the caller raise InventoryChanged.
bool ItemsInventory::RebuildRecord(const InventorySaveData& record, const std::shared_ptr<ItemData>& item) {
    if (IsKeyItem(item->id)) {
        engine::Log::Warning("A saved stack of key " + Named(*item) +
                             " builds no entry: key items are kept as save flags.");
        return false;
    }
    if (record.quantity <= 0) {
        engine::Log::Warning("A saved stack of " + Named(*item) + " holds " +
                             std::to_string(record.quantity) + "; it builds no entry.");
        return false;
    }
    if (const Entry entry = GetItemByItemData(item.get())) {
        // With a limit of 99, an entry of 60 and a record of 50 join 39, and 11 stay in the save.
        // A full entry gives 0 and is left as it is.
        const int joined = std::min(record.quantity, MaxQntPerObject - entry->quantity);
        if (joined < record.quantity)
            engine::Log::Info(std::to_string(record.quantity - joined) + " of " + Named(*item) +
                              " stay in the save over the stack limit.");
        if (joined <= 0) return false;
        entry->AddItem(joined);
        return true;
    }
    // Reached only by items without an entry, so a full bag still lets later records join stacks
    // it has.
    if (static_cast<int>(items.size()) >= inventorySize) {
        engine::Log::Info("A saved stack of " + Named(*item) + " is past the bag's " +
                          std::to_string(inventorySize) + " entries; it stays in the save.");
        return false;
    }
    const int held = std::min(record.quantity, MaxQntPerObject);
    if (held < record.quantity)
        engine::Log::Info(std::to_string(record.quantity - held) + " of " + Named(*item) +
                          " stay in the save over the stack limit.");
    items.push_back(std::make_shared<InventoryItem>(item, held));
    return true;
}

// Empties the bag through ConsumeItem, so listeners hear of each stack leaving, but passes
// erasingData so the saved records survive.
void ItemsInventory::ClearIventory() {
    const size_t count = items.size();
    // The count taken at the start bounds the loop: a stack that refused to leave could not keep
    // it running forever.
    for (size_t i = 0; i < count && !items.empty(); ++i) {
        Entry first = items.front();
        if (!first->item) {
            items.erase(items.begin());
            continue;
        }
        // A stack loaded below zero still goes: taking 0 of it removes it.
        ConsumeItem(first->item, first->quantity > 0 ? first->quantity : 0, true);
    }
}
