#include "items/bag/DropWindowController.h"
#include "engine/core/Log.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryItem.h"
#include "items/pickups/ItemSource.h"

void DropWindowController::SetUpWindow(std::shared_ptr<InventoryItem> entry, bool dropping,
                                       ItemSource* picked) {
    if (!entry) {
        engine::Log::Warning("DropWindowController: no bag entry given; the window stays closed",
                             &GetObject());
        return;
    }
    itemSelected = std::move(entry);
    itItDroping = dropping;
    worldItem = engine::Ref<ItemSource>(picked);
    maxQuantity = itemSelected->Quantity();
    quantity = maxQuantity;
    if (isItOpen) return;
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
}

void DropWindowController::IncreaseQuantity() {
    if (quantity < maxQuantity) ++quantity;
}

void DropWindowController::DecreaseQuantity() {
    if (quantity > 1) --quantity;
}

void DropWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
}
