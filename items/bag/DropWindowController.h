#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

class InventoryItem;
class ItemSource;
class WindowManager;

// The quantity picker for dropping a bag stack or taking from a world item, as far as the hub
// opens it: the quantity starts at the stack's quantity and runs from 0 to it; at 0 a confirmation
// does nothing.
class DropWindowController final : public engine::Component {
public:
    engine::Ref<WindowManager> window; // may be none
    std::shared_ptr<InventoryItem> itemSelected;
    bool itItDroping = false;
    engine::Ref<ItemSource> worldItem;
    int quantity = 0;
    int maxQuantity = 0;
    bool isItOpen = false;

    void SetUpWindow(std::shared_ptr<InventoryItem> entry, bool dropping, ItemSource* picked);
    void IncreaseQuantity();
    void DecreaseQuantity();
    // Drops the chosen quantity at the hero's feet, or takes it from the world stack; a take that
    // does not fit the bag changes nothing and leaves the picker open.
    void ConfirmDropOrPickUp();
    void CloseWindow();
};
