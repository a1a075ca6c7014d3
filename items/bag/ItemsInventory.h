#pragma once
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string_view>
#include <vector>

class ItemData;
class InventoryItem;
struct InventorySaveData;

// An item container; one instance is the hero's bag. Every add and consume is mirrored at once into
// the bag list of the save in play, so the next save point writes the bag as it is. Four key items
// never take a slot: they set save flags instead.
class ItemsInventory final : public engine::DataAsset {
public:
    using Entry = std::shared_ptr<InventoryItem>;

    // (entry, saved records, isItChest, item to show, showPresentation): after an add (records empty)
    // or once after a rebuild from the save (entry and item to show empty).
    engine::Event<Entry, const std::vector<InventorySaveData>&, bool, Entry, bool> ItemAdded;
    engine::Event<Entry> ItemConsumed; // an entry reached 0 and left
    engine::Event<ItemsInventory&> InventoryChanged;
    engine::Event<ItemsInventory&> InventoryFilled;

    int inventorySize = 15;   // the entry limit; the hero sets it from the bag phase
    int MaxQntPerObject = 99; // the stack limit, tested on what a stack holds before an add
    // Item definitions by save index (IDItem = id - 1), used to rebuild the bag from the save.
    std::vector<std::shared_ptr<ItemData>> itemDatabase;

    static constexpr int normalGlassId = 5;
    static constexpr int ticketId = 126;
    static constexpr int goldenGlassId = 361;
    static constexpr int mirrorId = 521;
    static bool IsKeyItem(int itemId);

    const std::vector<Entry>& Items() const { return items; }
    bool isFullBackpack() const { return static_cast<int>(items.size()) >= inventorySize; }

    bool AddItem(const std::shared_ptr<ItemData>& item, int quantity, bool isItChest, bool showPlayerDialog);
    bool ConsumeItem(const std::shared_ptr<ItemData>& item, int quantity, bool erasingData);

    Entry GetItemByItemData(const ItemData* itemData) const;
    bool ContainsItemData(const ItemData* itemData) const { return GetItemByItemData(itemData) != nullptr; }
    Entry GetItemById(int id) const;
    bool ContainItemId(int id) const { return GetItemById(id) != nullptr; }
    Entry GetItemByName(std::string_view name) const;
    bool ContainsItemName(std::string_view name) const { return GetItemByName(name) != nullptr; }

    // Rebuilds the entries from saved records, up to inventorySize; records past it stay in the save.
    void SetUpInventory(const std::vector<InventorySaveData>& savedItems, bool isItChest);
    // Empties the container without touching the save.
    void ClearIventory();

private:
    bool Refuse();
    void SetKeyItemFlag(int itemId);
    void MirrorAdd(int itemId, int quantity);
    void MirrorConsume(int itemId, int quantity);
    void RefreshSelection(const ItemData* item);

    std::vector<Entry> items; // in the order they were created
};
