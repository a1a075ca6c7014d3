#include "screens/journal/HeldViewerWindow.h"
#include "foundation/core/GameController.h"

void HeldViewerWindow::OpenWindow() {
    if (isItOpen) return;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void HeldViewerWindow::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
