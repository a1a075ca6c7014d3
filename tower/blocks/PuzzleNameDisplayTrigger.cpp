/*
 * Turns the fog on while the room is active and, after a short delay, has the hub's banner show
 * the room's name.
 */
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "tower/blocks/PuzzleNameDisplayController.h"

void PuzzleNameDisplayTrigger::OnStart() {
    StartRoutine(ShowNameRoutine());
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
}

void PuzzleNameDisplayTrigger::OnDeactivate() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOff();
}

engine::Routine PuzzleNameDisplayTrigger::ShowNameRoutine() {
    co_await engine::WaitForSeconds{Delay};
    HubWindows* hub = HubWindows::Current();
    PuzzleNameDisplayController* banner = hub ? hub->GetPuzzleNameDisplayController() : nullptr;
    if (!banner) co_return;
    // The index must be set before ShowName, which reads it and then resets it to none.
    if (overWritteRoomIndex) banner->hardCodeIndex = newIndex;
    banner->ShowName();
}
