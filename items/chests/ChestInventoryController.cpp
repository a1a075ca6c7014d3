#include "items/chests/ChestInventoryController.h"

void ChestInventoryController::OpenWindow() {
    if (isItOpen) return;
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void ChestInventoryController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
}
