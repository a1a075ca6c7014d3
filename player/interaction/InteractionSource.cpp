#include "player/interaction/InteractionSource.h"
#include "player/PlayerController.h"

void InteractionSource::Interact(IInteractor&) {
    if (isNPCInteraction) {
        PlayerController* hero = PlayerController::Instance();
        if (!hero || hero->npcNameToInteract.empty()) return;
    }
    InteractionReceived.Invoke();
}
