#include "foundation/core/MenuStopper.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/ui/WindowLinks.h"
#include "player/PlayerController.h"

namespace {
PlayerController* Hero(const GameController* hub) {
    if (hub && hub->GetGameData())
        if (PlayerController* hero = hub->GetGameData()->Player()) return hero;
    return PlayerController::Instance();
}
} // namespace

void MenuStopper::StopMenu() {
    GameController* hub = GameController::Instance();
    if (hub) {
        hub->DeactivateJournal();
        hub->DeactivatePauseWindowAndBag();
    }
    if (PlayerController* hero = Hero(hub)) hero->CanOpenSpecialObjects = false;
    // A window already open when the sequence starts must not stay on top of it.
    engine::Event<>* close = WindowLinks::Current().ActionCloseWindow(hub ? hub->GetGameData() : nullptr);
    if (close && close->HasListeners()) close->Invoke();
}

void MenuStopper::ResumeMenu() {
    GameController* hub = GameController::Instance();
    if (hub) {
        hub->ActivateJournal();
        hub->ActivatePauseWindowAndBag();
    }
    if (PlayerController* hero = Hero(hub)) hero->CanOpenSpecialObjects = true;
}
