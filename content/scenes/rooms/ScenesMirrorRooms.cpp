/*
 * Registers Lucy's and Merlin's rooms with their builders, and stores the gates joining each to
 * its tower floor.
 */
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "content/kit/MirrorRooms.h"
#include "content/kit/ScenesTower.h"

namespace content {

void RegisterMirrorRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, LucyPuzzleScene, mirrorrooms::BuildLucyPuzzleScene);
    RegisterTowerRoom(runtime, MerlinPuzzleScene, mirrorrooms::BuildMerlinPuzzleScene);
    engine::ResourceStore& store = runtime.GetResources();
    // A gate's data names the room the gate stands in, not its destination: CrowToLucyGate carries
    // the crow room's path.
    AddGateData(store, CrowToLucyGate, RoomPath(CrowPuzzleScene).c_str());
    AddGateData(store, LucyToCrowGate, RoomPath(LucyPuzzleScene).c_str());
    AddGateData(store, CatLaserToMerlinGate, RoomPath(CatLaserPuzzleScene).c_str());
    AddGateData(store, MerlinToCatLaserGate, RoomPath(MerlinPuzzleScene).c_str());
}

} // namespace content
