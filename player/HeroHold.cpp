/*
 * Narrows KeyHold to the hero: overloads given a PlayerController pass it straight on, and those
 * without one look up PlayerController::Instance() at each call.
 */
#include "player/HeroHold.h"
#include "player/PlayerController.h"

void HeroHold::Hold(PlayerController* hero) {
    KeyHold::Hold(hero);
}

void HeroHold::Hold() {
    Hold(PlayerController::Instance());
}

void HeroHold::Hold(PlayerController* hero, std::string_view newKey) {
    KeyHold::Hold(hero, newKey);
}

void HeroHold::Hold(std::string_view newKey) {
    Hold(PlayerController::Instance(), newKey);
}

void HeroHold::TakeOver(PlayerController* hero) {
    KeyHold::TakeOver(hero);
}

void HeroHold::TakeOver() {
    TakeOver(PlayerController::Instance());
}
