#include "screens/hud/HUDDeactivator.h"
#include "foundation/faces/HubHud.h"

void HUDDeactivator::DeactivateHUD() {
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

void HUDDeactivator::ActivateHUD() {
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
