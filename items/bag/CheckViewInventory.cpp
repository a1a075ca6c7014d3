/*
 * Destroys its object on activation when no ViewInventoryItem is found beside it.
 */
#include "items/bag/CheckViewInventory.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "items/bag/ViewInventoryItem.h"

void CheckViewInventory::OnActivate() {
    if (!GetObject().GetComponent<ViewInventoryItem>()) GetRuntime().Destroy(GetObject());
}
