#include "items/bag/ItemsInventory.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include <algorithm>
#include <string>

bool ItemsInventory::IsKeyItem(int itemId) {
    return itemId == normalGlassId || itemId == ticketId || itemId == goldenGlassId || itemId == mirrorId;
}

bool ItemsInventory::AddItem(const std::shared_ptr<ItemData>& item, int quantity, bool isItChest,
                             bool showPlayerDialog) {
    if (!item) {
        engine::Log::Error("ItemsInventory.AddItem was given no item; nothing was added.");
        return false;
    }
    // A negative add would turn a stack negative and lower the save record behind the bag's back.
    if (quantity <= 0) {
        engine::Log::Warning("ItemsInventory.AddItem refused " + std::to_string(quantity) + " of item " +
                             std::to_string(item->id) + ": the quantity must be positive.");
        return false;
    }
    if (item->isClothing)
        engine::Log::Warning("Adding clothing item to Inventory, are you sure this is correct?");
    if (GameController* hub = GameController::Instance()) hub->showingItem = false;

    if (IsKeyItem(item->id)) {
        SetKeyItemFlag(item->id);
        return true;
    }

    Entry entry = GetItemByItemData(item.get());
    if (entry) {
        if (entry->quantity >= MaxQntPerObject) return Refuse();
        entry->AddItem(quantity);
    } else {
        if (static_cast<int>(items.size()) >= inventorySize) return Refuse();
        entry = std::make_shared<InventoryItem>(item, quantity);
        items.push_back(entry);
    }

    static const std::vector<InventorySaveData> noRecords;
    ItemAdded.Invoke(entry, noRecords, isItChest, std::make_shared<InventoryItem>(item, quantity),
                     showPlayerDialog);
    InventoryChanged.Invoke(*this);
    if (static_cast<int>(items.size()) >= inventorySize) InventoryFilled.Invoke(*this);

    PlayerController* hero = PlayerController::Instance();
    if (hero && !hero->currentSelectedItem) {
        hero->currentSelectedItem = entry;
        hero->ChangedItemSelected.Invoke();
    }
    if (showPlayerDialog && hero) hero->ShowItemOnDialog(*item);
    MirrorAdd(item->id, quantity);
    return true;
}

bool ItemsInventory::Refuse() {
    if (PlayerController* hero = PlayerController::Instance()) hero->ShakeFullBagDialog();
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

void ItemsInventory::MirrorAdd(int itemId, int quantity) {
    std::vector<InventorySaveData>& records = SaveData::current().Inventoryitems;
    for (InventorySaveData& record : records)
        if (record.IDItem + 1 == itemId) {
            record.quantity += quantity;
            return;
        }
    records.push_back(InventorySaveData{itemId - 1, quantity});
}

void ItemsInventory::MirrorConsume(int itemId, int quantity) {
    std::vector<InventorySaveData>& records = SaveData::current().Inventoryitems;
    for (auto it = records.begin(); it != records.end(); ++it)
        if (it->IDItem + 1 == itemId) {
            it->quantity -= quantity;
            if (it->quantity <= 0) records.erase(it);
            return;
        }
}

bool ItemsInventory::ConsumeItem(const std::shared_ptr<ItemData>& item, int quantity, bool erasingData) {
    if (!item) {
        engine::Log::Error("ItemsInventory.ConsumeItem was given no item; nothing was taken.");
        return false;
    }
    // A negative take would grow the stack and the save record: refuse it.
    if (quantity < 0) {
        engine::Log::Warning("ItemsInventory.ConsumeItem refused " + std::to_string(quantity) + " of item " +
                             std::to_string(item->id) + ": the quantity must not be negative.");
        return false;
    }
    bool taken = false;
    if (Entry entry = GetItemByItemData(item.get())) {
        taken = entry->ConsumeItem(quantity);
        if (entry->quantity <= 0) {
            ItemConsumed.Invoke(entry);
            items.erase(std::remove(items.begin(), items.end(), entry), items.end());
        }
    }
    if (!erasingData) MirrorConsume(item->id, quantity);
    RefreshSelection(item.get());
    InventoryChanged.Invoke(*this);
    return taken;
}

void ItemsInventory::RefreshSelection(const ItemData* item) {
    PlayerController* hero = PlayerController::Instance();
    if (!hero || !hero->currentSelectedItem || hero->currentSelectedItem->Item() != item) return;
    if (!ContainsItemData(item)) hero->currentSelectedItem.reset();
    hero->ChangedItemSelected.Invoke();
}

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

void ItemsInventory::SetUpInventory(const std::vector<InventorySaveData>& savedItems, bool isItChest) {
    if (savedItems.empty()) return;
    for (const InventorySaveData& record : savedItems) {
        const bool known = record.IDItem >= 0 && record.IDItem < static_cast<int>(itemDatabase.size()) &&
                           itemDatabase[static_cast<size_t>(record.IDItem)];
        if (!known) {
            engine::Log::Warning("The bag's item database has no item for saved IDItem " +
                                 std::to_string(record.IDItem) +
                                 "; the record is kept in the save but not shown.");
            continue;
        }
        if (static_cast<int>(items.size()) >= inventorySize) continue;
        items.push_back(std::make_shared<InventoryItem>(itemDatabase[static_cast<size_t>(record.IDItem)],
                                                        record.quantity));
        InventoryChanged.Invoke(*this);
    }
    ItemAdded.Invoke(nullptr, savedItems, isItChest, nullptr, true);
}

void ItemsInventory::ClearIventory() {
    const size_t count = items.size();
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
