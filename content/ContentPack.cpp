#include "content/ContentPack.h"
#include "content/ForestGathering.h"
#include "content/LocalizationContent.h"
#include "content/LostBooks.h"
#include "content/ScenesBatRacoon.h"
#include "content/ScenesBeach.h"
#include "content/ScenesBlockerRoom.h"
#include "content/ScenesBoardHall.h"
#include "content/ScenesBoardHall2.h"
#include "content/ScenesBoot.h"
#include "content/ScenesCaves.h"
#include "content/ScenesCloneRooms.h"
#include "content/ScenesCowChickenHall.h"
#include "content/ScenesDesert.h"
#include "content/ScenesFinalStage.h"
#include "content/ScenesForest.h"
#include "content/ScenesJungle.h"
#include "content/ScenesLake.h"
#include "content/ScenesMirrorRooms.h"
#include "content/ScenesMountain.h"
#include "content/ScenesMovementRooms.h"
#include "content/ScenesPotionRoom.h"
#include "content/ScenesPushRooms.h"
#include "content/ScenesStage.h"
#include "content/ScenesStoryBoards.h"
#include "content/ScenesStoryRooms.h"
#include "content/ScenesSwamp.h"
#include "content/ScenesTangram.h"
#include "content/ScenesTitle.h"
#include "content/ScenesTower.h"
#include "content/ScenesTowerBlocks.h"
#include "content/ScenesTowerExterior.h"
#include "content/ScenesTowerHub.h"
#include "content/ScenesVillage.h"
#include "content/ScenesWalkInRooms.h"
#include "content/SoundTable.h"
#include "content/Videos.h"
#include "engine/core/Runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
    RegisterSoundTable(runtime);
    RegisterLocalization(runtime);
    RegisterBootScenes(runtime);
    RegisterVideos(runtime.GetResources());
    RegisterGatheringTemplates(runtime);
    RegisterForestScene(runtime);
    RegisterVillageScenes(runtime);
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
    RegisterTowerRooms(runtime);
    RegisterTowerBlocksRoom(runtime);
    RegisterMovementRooms(runtime);
    RegisterCloneRooms(runtime);
    RegisterTangramRoom(runtime);
    RegisterBoardHall2Rooms(runtime);
    RegisterStoryBoardsRoom(runtime);
    RegisterBoardHall(runtime);
    RegisterTowerHubScene(runtime);
    RegisterBlockerRoom(runtime);
    RegisterPushRooms(runtime);
    RegisterWalkInRooms(runtime);
    RegisterBatRacoonRooms(runtime);
    RegisterStoryRooms(runtime);
    RegisterFinalStage(runtime);
    RegisterLostBooks(runtime);
    RegisterPotionRoom(runtime);
    RegisterCowChickenHall(runtime);
    RegisterMirrorRooms(runtime);
}

} // namespace content
