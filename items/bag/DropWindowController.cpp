/*
 * Lets the hero drop part of a bag stack or take part of a world stack. SetUpWindow stores the
 * entry and the direction, the two quantity methods adjust the amount, and ConfirmDropOrPickUp
 * moves the items and closes the picker. A refused confirmation returns early and leaves the
 * picker open.
 */
#include "items/bag/DropWindowController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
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
    // An open picker takes the new entry and restarts at its full quantity; only opening the panel
    // is skipped.
    if (isItOpen) return;
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
}

void DropWindowController::IncreaseQuantity() {
    if (quantity < maxQuantity) ++quantity;
}

void DropWindowController::DecreaseQuantity() {
    if (quantity > 0) --quantity;
}

void DropWindowController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
}

void DropWindowController::ConfirmDropOrPickUp() {
    if (!isItOpen || quantity <= 0 || !itemSelected || !itemSelected->Item()) return;
    HeroBody* hero = HeroBody::Current();
    ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
    if (!bag) return;
    const std::shared_ptr<ItemData> item = itemSelected->item;
    if (itItDroping) {
        if (!InventoryWindowController::CanBeDropped(item.get())) {
            engine::Log::Warning("The picker cannot put down " + item->name + ": it has no world object.",
                                 &GetObject());
            return;
        }
        const CollisionListener* listener = hero->GetEditorListener();
        engine::Object* copy =
            GetRuntime().Instantiate(item->instanceTemplate, listener ? listener->GetTransform().Position()
                                                                      : hero->GetTransform().Position());
        if (!copy) return;
        // The source gets its flag, item and amount before the object is switched off and on, so
        // they are in place when it comes alive again.
        if (ItemSource* source = copy->GetComponent<ItemSource>()) {
            source->droppedInWorld = true;
            source->SetItem(item, quantity);
        }
        copy->SetActive(false);
        copy->SetActive(true);
        // Consumed only once the copy exists, so a failed instantiation costs nothing.
        bag->ConsumeItem(item, quantity, false);
        CloseWindow();
        return;
    }
    ItemSource* source = worldItem.Get();
    if (!source) return;
    if (!bag->CanAddItem(*item, quantity)) return;
    // The bag is filled before the world stack is lowered: if AddItem refuses, the source keeps
    // its quantity.
    if (!bag->AddItem(item, quantity, false, true)) return;
    source->TakeFromStack(quantity);
    CloseWindow();
}
