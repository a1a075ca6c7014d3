#include "foundation/core/IniScene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/companion/NPCFollower.h"
#include "world/gates/GateConnector.h"

void IniScene::OnStart() {
    StartRoutine(ResetSequence());
}

engine::Routine IniScene::ResetSequence() {
    // One frame first, so that every object of the scene we came from has run its last frame.
    co_await engine::NextFrame{};
    TearDown();
    changeScene = true;
    co_await engine::WaitForSeconds{changeSceneTime};
    changeScene = false;
    goToMenuScene();
}

void IniScene::TearDown() {
    if (HubWorld* hub = HubWorld::Current()) {

        engine::Destroy(hub->GetObject());
        engine::Log::Info("GameManager destroyed", &GetObject());
    }
    if (HeroBody* hero = HeroBody::Current()) {
        engine::Destroy(hero->GetObject());
        engine::Log::Info("PlayerController destroyed", &GetObject());
    }
    if (NPCFollower* companion = NPCFollower::Instance()) {
        engine::Destroy(companion->GetObject());
        engine::Log::Info("NPCFollow destroyed", &GetObject());
    }
    SaveData::current(nullptr);
    engine::Log::Info("SaveData.current null", &GetObject());
    if (SerializationManager::OnUpdateSaveFile.HasListeners()) {
        SerializationManager::OnUpdateSaveFile.Clear();
        engine::Log::Info("SerializationManager.OnUpdateSaveFile null", &GetObject());
    }
    if (gameData) {
        gameData->resetData();
        engine::Log::Info("gameData resetData", &GetObject());
    }
    if (gateConnector) {
        gateConnector->ResetData();
        engine::Log::Info("gateConnector resetData", &GetObject());
    }
    if (completedQuestsData) {
        completedQuestsData->ClearCompletedQuests();
        engine::Log::Info("completedQuestsData ClearCompletedQuests", &GetObject());
    }
    ViewLoadingScreen::OnLoadingScreenFadedIn.Clear();
    ViewLoadingScreen::OnLoadingScreenFadedOut.Clear();
    // The game's chances start over too, so a slot resumed after a return to the title draws what it
    // draws at launch (its random hour among them), whatever the game before it drew.
    engine::Random::Generator() = engine::Rng();
}

void IniScene::goToMenuScene() {
    GetRuntime().Scenes().LoadSceneAsync(SplashScene, engine::LoadSceneMode::Single);
}
