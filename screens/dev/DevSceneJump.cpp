#include "screens/dev/DevSceneJump.h"
#include "engine/core/Log.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"

void DevSceneJump::Start(const std::string& sceneName, const char* who, const engine::Object& owner) {
    HubWorld* hub = HubWorld::Current();
    SceneController* switcher = hub ? hub->GetSceneController() : nullptr;
    if (!switcher || switcher->isLoading) {
        engine::Log::Warning(std::string(who) + " cannot jump to \"" + sceneName + "\" now", &owner);
        return;
    }
    HeroBody* hero = hub->GetGameData() ? HeroBody::Of(hub->GetGameData()->Player()) : nullptr;
    if (!hero) hero = HeroBody::Current();
    if (hero) {
        // Only a hero met in the target scene may place him; a stale mark would not.
        hero->SetSpawnPosition(HeroBody::noSpawnPosition);
        hero->SetMovingLikeADev(true);
    }
    jumpingHero = hero ? &hero->GetObject() : nullptr;
    // SceneLoaded comes while the old scene is still in, so a tool living there still places him.
    placeHero = switcher->SceneLoaded.Subscribe([this] {
        placeHero.Release();
        if (HeroBody* moved = jumpingHero ? HeroBody::On(*jumpingHero) : nullptr)
            moved->MoveToPositionSpawn();
        jumpingHero.Reset();
    });
    switcher->ChangeScene(sceneName);
    if (switcher->isLoading) return;
    // Refused (unknown name or already there): leave the hero as he was.
    placeHero.Release();
    if (hero) hero->SetMovingLikeADev(false);
    jumpingHero.Reset();
}
