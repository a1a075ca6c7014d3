/*
 * Registers seven tower rooms, each a scene name with its builder, after the puff templates they
 * draw on.
 */
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/kit/MovementRooms.h"
#include "content/kit/ScenesTower.h"

namespace content {

void RegisterMovementRooms(engine::Runtime& runtime) {
    RegisterBlockerTemplates(runtime); // the puffs of crashes, falls and resets
    // The builder is handed over as a function, not called on this line, so a further room needs
    // its own name and builder paired here.
    RegisterTowerRoom(runtime, BoatPuzzleScene, movementrooms::BuildBoatPuzzleScene);
    RegisterTowerRoom(runtime, IcePuzzleScene, movementrooms::BuildIcePuzzleScene);
    RegisterTowerRoom(runtime, HelenaPuzzleScene, movementrooms::BuildHelenaPuzzleScene);
    RegisterTowerRoom(runtime, HorsePuzzleScene, movementrooms::BuildHorsePuzzleScene);
    RegisterTowerRoom(runtime, ToucanPuzzleScene, movementrooms::BuildToucanPuzzleScene);
    RegisterTowerRoom(runtime, DidiPuzzleScene, movementrooms::BuildDidiPuzzleScene);
    RegisterTowerRoom(runtime, DuckPuzzleScene, movementrooms::BuildDuckPuzzleScene);
}

} // namespace content
