/*
 * Fills one runtime with the game's built-in content by calling each area's own registration
 * function in a fixed sequence. Sounds and localization go first, then the boot scenes and videos,
 * then the gathering, garden and farm templates, and after them the remaining scenes and rooms.
 * Control runs straight through: there is no branch, and no call's result is looked at here.
 */
#include "content/ContentPack.h"
#include "content/data/LocalizationContent.h"
#include "content/data/SoundTable.h"
#include "content/data/Videos.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/scenes/boards/ScenesCowChickenHall.h"
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "content/scenes/boards/ScenesTangram.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/boot/ScenesCredits.h"
#include "content/scenes/boot/ScenesTitle.h"
#include "content/scenes/overworld/ForestGathering.h"
#include "content/scenes/overworld/GardenPlot.h"
#include "content/scenes/overworld/FarmArea.h"
#include "content/scenes/overworld/LostBooks.h"
#include "content/scenes/overworld/ScenesBeach.h"
#include "content/scenes/overworld/ScenesCaves.h"
#include "content/scenes/overworld/ScenesDesert.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesJungle.h"
#include "content/scenes/overworld/ScenesLake.h"
#include "content/scenes/overworld/ScenesMountain.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/ScenesSwamp.h"
#include "content/scenes/overworld/ScenesTowerExterior.h"
#include "content/scenes/overworld/ScenesGeneralStore.h"
#include "content/scenes/overworld/ScenesHotel.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/scenes/rooms/ScenesFinalBattle.h"
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/scenes/rooms/ScenesMiniFight.h"
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/scenes/tower/ScenesBlockerRoom.h"
#include "content/scenes/tower/ScenesLeverRoom.h"
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "content/scenes/tower/ScenesTower0.h"
#include "content/scenes/tower/ScenesTowerHub.h"
#include "content/scenes/overworld/ScenesForestFraternity.h"
#include "content/scenes/overworld/ScenesLakeLibrary.h"
#include "engine/core/Runtime.h"

namespace content {

// Nothing is discovered by itself: a new area needs its include above and its call in this list.
// An exception from one call would leave everything after it unregistered.
void RegisterContent(engine::Runtime& runtime) {
    RegisterSoundTable(runtime);
    RegisterLocalization(runtime);
    RegisterBootScenes(runtime);
    // Takes the resource store alone, unlike its neighbours, which take the whole runtime.
    RegisterVideos(runtime.GetResources());
    // The three template sets are registered ahead of the forest and the other overworld scenes,
    // so their names are already known by the time a scene that spawns from them is built. Keep
    // new templates in this group.
    RegisterGatheringTemplates(runtime);
    RegisterGardenTemplates(runtime);
    RegisterFarmTemplates(runtime);
    // Registering does not build the room: the forest's function stores its room data if absent
    // and hands over a builder function under the scene's name.
    RegisterForestScene(runtime);
    RegisterVillageScenes(runtime);
    RegisterHotelScene(runtime);
    RegisterGeneralStoreScene(runtime);
    RegisterStageScene(runtime);
    RegisterLakeScene(runtime);
    RegisterBeachScene(runtime);
    RegisterDesertScene(runtime);
    RegisterMountainScene(runtime);
    RegisterCavesScene(runtime);
    RegisterJungleScene(runtime);
    RegisterSwampScene(runtime);
    RegisterTowerExteriorScene(runtime);
    RegisterTitleScene(runtime);
    RegisterCreditsScene(runtime);
    RegisterLeverRoom(runtime);
    RegisterTowerBlocksRoom(runtime);
    RegisterTower0Scene(runtime);
    RegisterMovementRooms(runtime);
    RegisterCloneRooms(runtime);
    RegisterTangramRoom(runtime);
    RegisterBoardHall2Rooms(runtime);
    RegisterStoryBoardsRoom(runtime);
    RegisterBoardHall(runtime);
    RegisterTowerHubScene(runtime);
    // The position in this list says nothing about where a room stands in the tower: this one lies
    // between floors 14 and 15 by its own constants, yet is registered after the hub.
    RegisterBlockerRoom(runtime);
    RegisterPushRooms(runtime);
    RegisterWalkInRooms(runtime);
    RegisterBatRacoonRooms(runtime);
    RegisterStoryRooms(runtime);
    RegisterFinalStage(runtime);
    RegisterFinalBattle(runtime);
    RegisterLostBooks(runtime);
    RegisterPotionRoom(runtime);
    RegisterCowChickenHall(runtime);
    RegisterMirrorRooms(runtime);
    RegisterMiniFight(runtime);
    RegisterLakeLibrary(runtime);
    RegisterForestFraternity(runtime);
}

} // namespace content
