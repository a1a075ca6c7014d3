/*
 * Waits out Delay in a routine begun at start, then sets the hub's room save index if a hub exists
 * by then.
 */
#include "quests/triggers/FinalRoomController.h"
#include "foundation/faces/HubWorld.h"

void FinalRoomController::OnStart() {
    StartRoutine(SetFloor());
}

engine::Routine FinalRoomController::SetFloor() {
    co_await engine::WaitForSeconds{Delay};
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(FinalRoomSaveIndex);
}
