#include "screens/hud/BagOverwritter.h"
#include "foundation/core/GameController.h"

void BagOverwritter::StartOverWritte() {
    hold.Stop();
    isOverWritting = true;
    hold = StartRoutine(Hold());
}

engine::Routine BagOverwritter::Hold() {
    while (isOverWritting) {
        if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
        co_await engine::NextFrame{};
    }
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
