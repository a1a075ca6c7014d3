/*
 * Opens the house chest window through the current hub, then clears the bag window's selected
 * item; with no hub it only logs a warning.
 */
#include "items/chests/OpenPlayerChest.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"
#include "items/bag/InventoryWindowController.h"

void OpenPlayerChest::OpenChestWindow() {
    HubWindows* hub = HubWindows::Current();
    if (!hub) {
        engine::Log::Warning("The house chest found no hub; its window stays shut.", &GetObject());
        return;
    }
    hub->OpenChestWindow();
    if (InventoryWindowController* bag = hub->GetInventoryWindow()) bag->ClearSelectedItem();
}
