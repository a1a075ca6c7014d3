#include "screens/journal/FishesAquariumUI.h"
#include "foundation/faces/HubHud.h"

void FishesAquariumUI::OpenWindow() {
    if (isItOpen) return;
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    session.Open(window.Get(), [this] { CloseWindow(); });
    isItOpen = true;
}

void FishesAquariumUI::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
