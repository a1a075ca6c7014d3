#include "items/bag/ViewInventory.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

void ViewInventory::erraseUIObjects() {
    for (const engine::Ref<engine::Object>& entry : itemsUI)
        if (engine::Object* object = entry.Get()) GetRuntime().Destroy(*object);
    itemsUI.clear();
    itemsView.clear();
}
