/*
 * Registers the four clone rooms as tower rooms, pairing each scene name with its builder; a wrong
 * pairing would still compile but open another room's hall.
 */
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/kit/CloneRooms.h"
#include "content/kit/ScenesTower.h"

namespace content {

void RegisterCloneRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, DarkPuzzleScene, clonerooms::BuildDarkPuzzleScene);
    RegisterTowerRoom(runtime, PigPuzzleScene, clonerooms::BuildPigPuzzleScene);
    RegisterTowerRoom(runtime, CrowPuzzleScene, clonerooms::BuildCrowPuzzleScene);
    RegisterTowerRoom(runtime, CatLaserPuzzleScene, clonerooms::BuildCatLaserPuzzleScene);
}

} // namespace content
