#include "items/bag/ViewInventoryItem.h"
#include "items/bag/InventoryItem.h"
#include "player/PlayerController.h"

void ViewInventoryItem::SelectItem() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    hero->currentSelectedItem = item;
    hero->ChangedItemSelected.Invoke();
}
