/*
 * Ties the names of the bat and racoon scenes to the functions that build them, through
 * RegisterTowerRoom.
 */
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/kit/BatRacoonRooms.h"
#include "content/kit/ScenesTower.h"

namespace content {

void RegisterBatRacoonRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, BatPuzzleScene, batracoon::BuildBatScene);
    RegisterTowerRoom(runtime, RacoonPuzzleScene, batracoon::BuildRacoonScene);
}

} // namespace content
