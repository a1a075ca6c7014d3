#include "tower/blockers/GoDownBlocker.h"
#include "foundation/core/GameController.h"

void GoDownBlocker::GoDownToBlocker() {
    if (GameController* game = GameController::Instance()) game->RoomSaveIndex = towerFloorSaveIndex;
}
