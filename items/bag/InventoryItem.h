#pragma once
#include "engine/core/Event.h"
#include <memory>

class ItemData;

// One stack of a container: an item and how many. Owned by its container; the bag slots and the
// hero's selection share it, so it stays readable after it leaves the bag.
class InventoryItem {
public:
    engine::Event<InventoryItem&> ItemChanged;
    std::shared_ptr<ItemData> item;
    int quantity = 0;

    InventoryItem(std::shared_ptr<ItemData> item, int quantity) : item(std::move(item)), quantity(quantity) {}
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    ItemData* Item() const { return item.get(); }
    int Quantity() const { return quantity; }
    void Quantity(int value) { quantity = value; }

    bool EnoughItems(int wanted) const { return quantity >= wanted; }
    void AddItem(int added);
    // Subtracts only when enough is held; ItemChanged is raised either way.
    bool ConsumeItem(int taken);
};
