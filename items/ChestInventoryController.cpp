/*
 * Opens a panel while stopping the player's actions and switching input to the UI map, then undoes
 * both on close. isItOpen makes a repeated open or close harmless.
 */
#include "items/ChestInventoryController.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void ChestInventoryController::OpenWindow() {
    if (isItOpen) return;
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
    WindowLinks::Current().StopPlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("UI");
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
}

void ChestInventoryController::CloseWindow() {
    closeInput.Release();
    if (!isItOpen) return;
    // Cleared before the panel closes, so a call back into CloseWindow returns early.
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
}
