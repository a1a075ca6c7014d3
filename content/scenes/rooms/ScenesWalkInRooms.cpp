/*
 * Gives RegisterTowerRoom a scene constant and a builder for each of six rooms, passing the
 * builder as a function without calling it.
 */
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WalkInRooms.h"

namespace content {

void RegisterWalkInRooms(engine::Runtime& runtime) {
    // Nothing in these calls ties a constant to its builder but their pairing, so check both
    // arguments when adding a room.
    RegisterTowerRoom(runtime, ChangeDirectionPuzzleScene, walkinrooms::BuildChangeDirectionScene);
    RegisterTowerRoom(runtime, MousePuzzleScene, walkinrooms::BuildMouseScene);
    RegisterTowerRoom(runtime, SirkaPuzzleScene, walkinrooms::BuildSirkaScene);
    RegisterTowerRoom(runtime, RaglanPuzzleScene, walkinrooms::BuildRaglanScene);
    RegisterTowerRoom(runtime, BookPuzzleScene, walkinrooms::BuildBookScene);
    RegisterTowerRoom(runtime, GlassPuzzleScene, walkinrooms::BuildGlassScene);
}

} // namespace content
