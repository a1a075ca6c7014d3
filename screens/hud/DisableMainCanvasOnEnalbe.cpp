#include "screens/hud/DisableMainCanvasOnEnalbe.h"
#include "foundation/faces/HubHud.h"

void DisableMainCanvasOnEnalbe::OnActivate() {
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

void DisableMainCanvasOnEnalbe::OnDeactivate() {
    if (!enablePauseWindowOnDisable) return;
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
