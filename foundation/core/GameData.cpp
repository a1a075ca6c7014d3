/*
 * Empties the five slots, each dropping its subscribers before its value.
 */
#include "foundation/core/GameData.h"

void GameData::resetData() {
    player.Reset();
    currentRoom.Reset();
    inputController.Reset();
    timeController.Reset();
    musicController.Reset();
}
