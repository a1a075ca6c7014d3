/*
 * Turns off one of the hero's direct switches and remembers him, so Give can turn the same one on
 * again.
 */
#include "player/HeroSwitchOff.h"
#include "player/PlayerController.h"

void HeroSwitchOff::Take(PlayerController* target) {
    if (!target) return;
    // Only one hero is remembered, so the previous one is switched on before he is replaced.
    if (PlayerController* previous = hero.Get(); previous && previous != target) Give();
    hero = engine::Ref<PlayerController>(target);
    if (which == Switch::Movement)
        target->DisablePlayerMovement();
    else
        target->DisablePlayerInteraction();
}

void HeroSwitchOff::Give() {
    PlayerController* taken = hero.Get();
    hero.Reset();
    if (!taken) return;
    if (which == Switch::Movement)
        taken->EnablePlayerMovement();
    else
        taken->EnablePlayerInteraction();
}

void HeroSwitchOff::Take() {
    Take(PlayerController::Instance());
}
