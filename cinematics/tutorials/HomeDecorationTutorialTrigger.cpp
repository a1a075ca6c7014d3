#include "cinematics/tutorials/HomeDecorationTutorialTrigger.h"
#include "player/PlayerController.h"

void HomeDecorationTutorialTrigger::StartTutorial() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    hero->ResetNpcNameToInteract();
    hero->StartHomeDecorationTutorial();
}
