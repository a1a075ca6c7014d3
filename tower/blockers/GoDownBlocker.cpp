/*
 * Hands the hub this floor's index; without a current hub, nothing happens.
 */
#include "tower/blockers/GoDownBlocker.h"
#include "foundation/faces/HubWorld.h"

void GoDownBlocker::GoDownToBlocker() {
    if (HubWorld* game = HubWorld::Current()) game->SetRoomSaveIndex(towerFloorSaveIndex);
}
