#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"

void HomeDecorationTutorial::OnStart() {
    GameController* hub = GameController::Instance();
    if (!hub || !hub->isTutorialHomeDecorActive) return;
    waitingForArrival = true;
    arrival = StartRoutine(Arrival());
}

engine::Routine HomeDecorationTutorial::Arrival() {
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
    co_await engine::WaitForSeconds{arrivalSeconds};
    ReleaseHero();
    arrived = true;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
}

void HomeDecorationTutorial::ReleaseHero() {
    if (!waitingForArrival) return;
    waitingForArrival = false;
    if (PlayerController* hero = PlayerController::Instance()) hero->ResumePlayerActions(HeroKey);
}

void HomeDecorationTutorial::OnDeactivate() {
    arrival.Stop();
    ReleaseHero();
}
