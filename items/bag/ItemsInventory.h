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
// the bag list of the save in play, so the next save point writes the bag as it is, and a load
// rebuilds the bag from that list. Four key items never take a slot: they set save flags instead.
class ItemsInventory final : public engine::DataAsset {
public:
    using Entry = std::shared_ptr<InventoryItem>;

    // (entry, saved records, isItChest, item to show, showPresentation): after an add (records empty)
    // or once after a rebuild from the save (entry and item to show empty).
    engine::Event<Entry, const std::vector<InventorySaveData>&, bool, Entry, bool> ItemAdded;
    engine::Event<Entry> ItemConsumed; // an entry reached 0 and left
    engine::Event<ItemsInventory&> InventoryChanged;
    engine::Event<ItemsInventory&> InventoryFilled;

    int inventorySize = 15; // the entry limit (distinct stacks); the hero sets it from the bag phase
    // The stack limit: no stack ever holds more, and an add that would pass it is refused whole.
    int MaxQntPerObject = 99;

    static constexpr int normalGlassId = 5;
    static constexpr int ticketId = 126;
    static constexpr int goldenGlassId = 361;
    static constexpr int mirrorId = 521;
    static constexpr int treasureIds[] = {433, 434}; // registered in the treasure collection on every add
    static bool IsKeyItem(int itemId);

    const std::vector<Entry>& Items() const { return items; }
    bool isFullBackpack() const { return static_cast<int>(items.size()) >= inventorySize; }

    // False when refused for lack of room (a new kind with every entry taken, or a stack that would
    // pass the stack limit); nothing changes then but the full-bag hint.
    bool AddItem(const std::shared_ptr<ItemData>& item, int quantity, bool isItChest, bool showPlayerDialog);
    // Whether AddItem would take it, by the same rule; callers that pay or take something first ask.
    bool CanAddItem(const ItemData& item, int quantity) const;
    // True when the entry held at least that much. Only what left the bag leaves the save record;
    // with erasingData the record is left alone.
    bool ConsumeItem(const std::shared_ptr<ItemData>& item, int quantity, bool erasingData);

    Entry GetItemByItemData(const ItemData* itemData) const;
    bool ContainsItemData(const ItemData* itemData) const { return GetItemByItemData(itemData) != nullptr; }
    Entry GetItemById(int id) const;
    bool ContainItemId(int id) const { return GetItemById(id) != nullptr; }
    Entry GetItemByName(std::string_view name) const;
    bool ContainsItemName(std::string_view name) const { return GetItemByName(name) != nullptr; }

    // Rebuilds the entries from saved records through the hub's item database. Records of one item
    // join one entry up to the stack limit; records past the entry limit, over the stack limit, or
    // naming no known item build nothing and stay in the save as they are.
    void SetUpInventory(const std::vector<InventorySaveData>& savedItems, bool isItChest);
    // Empties the container without touching the save.
    void ClearIventory();

private:
    bool Refuse();
    void SetKeyItemFlag(int itemId);
    void MirrorAdd(int itemId, int quantity);
    void MirrorConsume(int itemId, int quantity);
    void RefreshSelection(const ItemData* item);
    void RegisterTreasure(const std::shared_ptr<ItemData>& item);
    // Puts one saved record into the bag; false when it built nothing.
    bool RebuildRecord(const InventorySaveData& record, const std::shared_ptr<ItemData>& item);

    std::vector<Entry> items; // in the order they were created; at most one per ItemData
};
