/*
 * Passes a cell's press to the chest window with the cell's own InternalIndex, doing nothing when
 * that window is gone, and sets the cell's key mark and count.
 */
#include "items/chests/PlayerChestItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "items/chests/ChestInventoryController.h"
#include <string>

void PlayerChestItem::OpenTransferIcon() {
    if (ChestInventoryController* window = chest.Get()) window->OpenFromPlayerToChest(InternalIndex);
}

void PlayerChestItem::OpenTransferIconChest() {
    if (ChestInventoryController* window = chest.Get()) window->OpenFromChestToPlayer(InternalIndex);
}

// Nothing here turns the mark off again.
void PlayerChestItem::ShowKeyItemIcon() {
    if (engine::Object* mark = keyItemIcon.Get()) mark->SetActive(true);
}

void PlayerChestItem::ShowCount(int quantity) {
    engine::ui::Text* count = txtItemCount.Get();
    if (!count) return;
    count->text = std::to_string(quantity);
    count->GetObject().SetActive(quantity > 1);
}
