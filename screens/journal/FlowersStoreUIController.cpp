#include "screens/journal/FlowersStoreUIController.h"
#include "foundation/faces/HubHud.h"

void FlowersStoreUIController::OpenWindow() {
    if (isItOpen) return;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void FlowersStoreUIController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
