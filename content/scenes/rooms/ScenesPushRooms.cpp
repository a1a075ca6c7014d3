/*
 * Pairs six scene constants with the functions that build them; the builders are passed by address
 * and not called here.
 */
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/kit/PushRooms.h"
#include "content/kit/ScenesTower.h"

namespace content {

void RegisterPushRooms(engine::Runtime& runtime) {
    // BuildBallPuzzleScene passes this same constant to PrepareRoom, so change the two together.
    RegisterTowerRoom(runtime, BallPuzzleScene, pushrooms::BuildBallPuzzleScene);
    RegisterTowerRoom(runtime, RabbitPuzzleScene, pushrooms::BuildRabbitPuzzleScene);
    RegisterTowerRoom(runtime, DicePuzzleScene, pushrooms::BuildDicePuzzleScene);
    RegisterTowerRoom(runtime, BeaverPuzzleScene, pushrooms::BuildBeaverPuzzleScene);
    RegisterTowerRoom(runtime, SuePuzzleScene, pushrooms::BuildSuePuzzleScene);
    RegisterTowerRoom(runtime, BearPuzzleScene, pushrooms::BuildBearPuzzleScene);
}

} // namespace content
