#include "content/ContentPack.h"
#include "content/LocalizationContent.h"
#include "content/ScenesBoot.h"
#include "content/ScenesForest.h"
#include "content/ScenesStage.h"
#include "content/ScenesTitle.h"
#include "content/ScenesTower.h"
#include "content/ScenesVillage.h"
#include "content/SoundTable.h"
#include "content/Videos.h"
#include "engine/core/Runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
    RegisterSoundTable(runtime);
    RegisterLocalization(runtime);
    RegisterBootScenes(runtime);
    RegisterVideos(runtime.GetResources());
    RegisterForestScene(runtime);
    RegisterVillageScenes(runtime);
    RegisterStageScene(runtime);
    RegisterTitleScene(runtime);
    RegisterTowerRooms(runtime);
}

} // namespace content
