#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class InventoryItem;
class InventoryWindowController;
class ItemsInventory;
class ViewInventoryItem;
class ViewInventoryItemPresentation;
struct InventorySaveData;

// The bag window's grid: one slot per bag entry, built and removed as the bag changes. Slots are
// always bound to the bag's own entries, so every later change of a stack reaches its slot.
class ViewInventory final : public engine::Component {
public:
    std::string itemTemplate;                   // one slot; a bare slot when empty or unknown
    std::shared_ptr<ItemsInventory> inventory;  // the hero's bag when none is set
    engine::Ref<engine::Object> slotsContainer; // the grid's own object when none is set
    std::vector<engine::Ref<ViewInventoryItem>> slots;
    std::vector<engine::Ref<engine::Object>> uiSlots; // index-aligned with slots
    engine::Ref<InventoryWindowController> windowInventory;
    engine::Ref<ViewInventoryItemPresentation> newItemPresentation; // the hub's card when none is set
    // The slot whose option menu is open, in any grid.
    static engine::Ref<ViewInventoryItem> currentItemMenu;

    void OnItemAdded(std::shared_ptr<InventoryItem> entry, const std::vector<InventorySaveData>& records,
                     bool isItChest, std::shared_ptr<InventoryItem> itemToShow, bool showPresentation);
    // Every slot showing the entry's item goes.
    void erraseUIObject(const std::shared_ptr<InventoryItem>& entry);
    // Destroys every slot object and empties both lists; the bag itself is untouched.
    void erraseUIObjects();
    ViewInventoryItem* CreateNewItem(std::shared_ptr<InventoryItem> entry);
    void RemoveItem(ViewInventoryItem& slot);
    // One slot per entry the bag holds now, in its order.
    void Rebuild();
    // Listens to the bag (once the hero has one) and shows it as it is now.
    void Refresh();
    ViewInventoryItem* SlotOf(const InventoryItem* entry) const;
    int SlotCount() const { return static_cast<int>(slots.size()); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    void Hook();
    ViewInventoryItemPresentation* Presentation() const;
    void Present(const std::shared_ptr<InventoryItem>& itemToShow, ViewInventoryItem& slot);
    ItemsInventory* Bag() const;

    engine::Subscription added;
    engine::Subscription consumed;
    std::shared_ptr<ItemsInventory> hooked;
};
