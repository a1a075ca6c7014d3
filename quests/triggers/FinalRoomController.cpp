#include "quests/triggers/FinalRoomController.h"
#include "foundation/core/GameController.h"

void FinalRoomController::OnStart() {
    StartRoutine(SetFloor());
}

engine::Routine FinalRoomController::SetFloor() {
    co_await engine::WaitForSeconds{Delay};
    if (GameController* hub = GameController::Instance()) hub->RoomSaveIndex = FinalRoomSaveIndex;
}
