#include "screens/journal/FlowersStoreUIController.h"
#include "foundation/core/GameController.h"

void FlowersStoreUIController::OpenWindow() {
    if (isItOpen) return;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void FlowersStoreUIController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
