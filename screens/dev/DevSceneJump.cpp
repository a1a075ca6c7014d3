#include "screens/dev/DevSceneJump.h"
#include "engine/core/Log.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"
#include "player/PlayerController.h"

void DevSceneJump::Start(const std::string& sceneName, const char* who, const engine::Object& owner) {
    HubWorld* hub = HubWorld::Current();
    SceneController* switcher = hub ? hub->GetSceneController() : nullptr;
    if (!switcher || switcher->isLoading) {
        engine::Log::Warning(std::string(who) + " cannot jump to \"" + sceneName + "\" now", &owner);
        return;
    }
    PlayerController* hero = hub->GetGameData() ? hub->GetGameData()->Player() : nullptr;
    if (!hero) hero = PlayerController::Instance();
    if (hero) {
        // Only a hero met in the target scene may place him; a stale mark would not.
        hero->spawnPosition = PlayerController::noSpawnPosition;
        hero->movingLikeADev = true;
    }
    jumpingHero = engine::Ref<PlayerController>(hero);
    // SceneLoaded comes while the old scene is still in, so a tool living there still places him.
    placeHero = switcher->SceneLoaded.Subscribe([this] {
        placeHero.Release();
        if (PlayerController* moved = jumpingHero.Get()) moved->MoveToPositionSpawn();
        jumpingHero.Reset();
    });
    switcher->ChangeScene(sceneName);
    if (switcher->isLoading) return;
    // Refused (unknown name or already there): leave the hero as he was.
    placeHero.Release();
    if (hero) hero->movingLikeADev = false;
    jumpingHero.Reset();
}
