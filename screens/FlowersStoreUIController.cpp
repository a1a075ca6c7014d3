/*
 * Opens and closes the store window and moves control with it: opening stops the player's actions,
 * hides pause and bag and selects the UI action map, and closing reverses this. isItOpen turns a
 * repeated call into a no-op.
 */
#include "screens/FlowersStoreUIController.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowLinks.h"
#include "foundation/ui/WindowManager.h"

void FlowersStoreUIController::OpenWindow() {
    if (isItOpen) return;
    WindowLinks::Current().StopPlayerActions(HeroKey);
    GameController* hub = GameController::Instance();
    if (hub) hub->DeactivatePauseWindowAndBag();
    if (WindowManager* panel = window.Get()) panel->OpenWindow();
    isItOpen = true;
    WindowLinks::Current().SwitchCurActionMap("UI");
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
}

void FlowersStoreUIController::CloseWindow() {
    closeInput.Release();
    if (!isItOpen) return;
    // Cleared before the panel closes, so a call back into CloseWindow from there stops at the
    // check above.
    isItOpen = false;
    if (WindowManager* panel = window.Get(); panel && panel->isItOpen) panel->CloseWindow();
    WindowLinks::Current().ResumePlayerActions(HeroKey);
    WindowLinks::Current().SwitchCurActionMap("Player");
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
