#include "items/pickups/DropedItemsController.h"
#include "engine/core/Time.h"

void DropedItemsController::RemoveAnObjectToTheList(int index) {
    for (DropedItem& slot : dropedItems) {
        if (slot.index != index) continue;
        slot = DropedItem{};
        slot.time = engine::Time::GameTimePrecise();
    }
}
