/*
 * Checks whether the bag's entry for one item reaches countTarget and raises one of two events.
 * After a short delay the routine subscribes to the bag and verifies once; later changes verify
 * again through that subscription.
 */
#include "items/bag/InventoryListener.h"
#include "engine/core/Log.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"

void InventoryListener::OnStart() {
    StartRoutine(ListenLater());
}

void InventoryListener::OnDestroy() {
    inventoryChanged.Release();
}

engine::Routine InventoryListener::ListenLater() {
    co_await engine::WaitForSeconds{StartDelay};
    if (!inventory) {
        engine::Log::Warning("InventoryListener has no inventory to listen to; set it in the scene.",
                             &GetObject());
        co_return;
    }
    inventoryChanged = inventory->InventoryChanged.Subscribe([this](ItemsInventory&) { Verify(); });
    Verify();
}

void InventoryListener::Verify() {
    // No inventory or no entry counts as failed, even for a target of 0. With a target of 3, 2
    // fails and 3 completes.
    const ItemsInventory::Entry entry =
        inventory ? inventory->GetItemByItemData(listenedItem.get()) : nullptr;
    if (entry && entry->quantity >= countTarget)
        ConditionCompleted.Invoke();
    else
        ConditionFailed.Invoke();
}
