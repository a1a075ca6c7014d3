#include "quests/give/NPCInteractionWindow.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/touch/MobileControlsManager.h"

void NPCInteractionWindow::OpenWindow() {
    if (isItOpen) return;
    cells.clear();
    selectedCell = 0;
    PlayerController* hero = PlayerController::Instance();
    if (hero && hero->inventory)
        for (const ItemsInventory::Entry& entry : hero->inventory->Items())
            if (entry && entry->item) cells.push_back(entry);
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(false);
    GameController* hub = GameController::Instance();
    // Ours first, so the hero's bubble shows the item before the askers take it.
    if (hub) giveItem = hub->eventGiveItemToNPC.Subscribe([this] { ShowChosenItem(); });
}

void NPCInteractionWindow::CloseWindow() {
    giveItem.Release();
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (MobileControlsManager* touch = MobileControlsManager::Instance()) touch->EnabledMobileControls(true);
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
    EventWhenCloseWindow.Invoke();
}

void NPCInteractionWindow::OnDeactivate() {
    CloseWindow();
}

void NPCInteractionWindow::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        engine::Log::Warning("NPCInteractionWindow: there is no cell " + std::to_string(index), &GetObject());
        return;
    }
    selectedCell = index;
}

std::shared_ptr<ItemData> NPCInteractionWindow::GetCurrentSelectedItem() const {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(selectedCell)]->item;
}

void NPCInteractionWindow::ConfirmItem() {
    if (!isItOpen || !GetCurrentSelectedItem()) return;
    if (GameController* hub = GameController::Instance()) hub->eventGiveItemToNPC.Invoke();
}

void NPCInteractionWindow::ShowChosenItem() {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(cells.size())) return;
    const std::shared_ptr<InventoryItem>& cell = cells[static_cast<std::size_t>(selectedCell)];
    if (PlayerController* hero = PlayerController::Instance())
        hero->ShowDialogWithQuantity(cell->item->sprite, cell->Quantity());
}
