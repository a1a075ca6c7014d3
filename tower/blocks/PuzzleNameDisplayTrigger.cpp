#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include "foundation/core/GameController.h"
#include "tower/blocks/PuzzleNameDisplayController.h"

void PuzzleNameDisplayTrigger::OnStart() {
    StartRoutine(ShowNameRoutine());
    if (GameController* hub = GameController::Instance()) hub->TurnFogOn();
}

void PuzzleNameDisplayTrigger::OnDeactivate() {
    if (GameController* hub = GameController::Instance()) hub->TurnFogOff();
}

engine::Routine PuzzleNameDisplayTrigger::ShowNameRoutine() {
    co_await engine::WaitForSeconds{Delay};
    GameController* hub = GameController::Instance();
    PuzzleNameDisplayController* banner = hub ? hub->puzzleNameDisplayController.Get() : nullptr;
    if (!banner) co_return;
    if (overWritteRoomIndex) banner->hardCodeIndex = newIndex;
    banner->ShowName();
}
