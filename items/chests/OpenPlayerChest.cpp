#include "items/chests/OpenPlayerChest.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryWindowController.h"

void OpenPlayerChest::OpenChestWindow() {
    GameController* hub = GameController::Instance();
    if (!hub) {
        engine::Log::Warning("The house chest found no hub; its window stays shut.", &GetObject());
        return;
    }
    hub->OpenChestWindow();
    if (InventoryWindowController* bag = hub->inventoryWindow.Get()) bag->ClearSelectedItem();
}
