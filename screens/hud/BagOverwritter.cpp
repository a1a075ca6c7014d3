#include "screens/hud/BagOverwritter.h"
#include "foundation/faces/HubHud.h"

void BagOverwritter::StartOverWritte() {
    hold.Stop();
    isOverWritting = true;
    hold = StartRoutine(Hold());
}

engine::Routine BagOverwritter::Hold() {
    while (isOverWritting) {
        if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
        co_await engine::NextFrame{};
    }
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
