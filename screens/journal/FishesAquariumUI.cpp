#include "screens/journal/FishesAquariumUI.h"
#include "foundation/core/GameController.h"

void FishesAquariumUI::OpenWindow() {
    if (isItOpen) return;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void FishesAquariumUI::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
