#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"

void HomeDecorationTutorial::OnStart() {
    GameController* hub = GameController::Instance();
    if (!hub || !hub->isTutorialHomeDecorActive) return;
    hold.TakeOver(PlayerController::Instance());
    arrival = StartRoutine(Arrival());
}

engine::Routine HomeDecorationTutorial::Arrival() {
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{arrivalSeconds};
    hold.Release();
    arrived = true;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
}

void HomeDecorationTutorial::OnDeactivate() {
    arrival.Stop();
    hold.Release();
}
