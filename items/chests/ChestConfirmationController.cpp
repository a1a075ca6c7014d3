/*
 * Opens and closes the confirmation panel, with isItOpen making a repeated call do nothing and a
 * missing panel still changing the state.
 */
#include "items/chests/ChestConfirmationController.h"
#include "foundation/ui/WindowManager.h"

void ChestConfirmationController::OpenWindow() {
    if (isItOpen) return;
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
}

void ChestConfirmationController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
}
