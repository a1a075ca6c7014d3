#pragma once
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>

// As the title hands the screen to play: the HUD's layers on, the principal UI, the pause window and bag.
inline void HandToPlay(GameController& hub) {
    for (const engine::Ref<engine::Object>* layer : {&hub.Canvas, &hub.MainCanves, &hub.JoystickCanvas})
        (*layer)->SetActive(true);
    hub.ActivatePrincipalUI();
    hub.ActivatePauseWindowAndBag();
}

// Through the splash to the title, its menu shown past the first press.
inline void ToTheTitleMenu(TestWorld& world) {
    world.runtime.Scenes().LoadScene(content::SplashScene);
    world.StepSeconds(0.5f);
    world.runtime.Scenes().LoadScene(content::TitleScene);
    world.StepFrames(3);
    CinematicController* title = world.runtime.FindObjectOfType<CinematicController>();
    ASSERT_NE(title, nullptr);
    title->ButtonPressed();
    world.StepSeconds(2.0f);
}

// Through the splash into the forest on the first slot, handed to play after the given seconds.
inline void ToTheForestInPlay(TestWorld& world, float seconds) {
    world.runtime.Scenes().LoadScene(content::SplashScene);
    world.StepFrames(2);
    GameController* hub = GameController::Instance();
    ASSERT_NE(hub, nullptr);
    hub->currentSaveFileIndex = 1;
    world.runtime.Scenes().LoadScene(content::ForestScene);
    world.StepSeconds(seconds);
    HandToPlay(*hub);
}

// The content pack registered, with a blank record in play and no save point active for each test.
class PackTest : public ::testing::Test {
protected:
    explicit PackTest(float frameSeconds = 1.0f / 60.0f) : world(frameSeconds) {
        content::RegisterContent(world.runtime);
    }
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        SavePoint::isPointActive = false;
    }
    void TearDown() override {
        SavePoint::isPointActive = false;
        SaveData::current(nullptr);
    }

    TestWorld world;
};

// The pack brought up through the splash as on the road, so the persistent hub and hero stand before
// a test enters its scene.
class PackRoadTest : public PackTest {
protected:
    using PackTest::PackTest;
    void SetUp() override {
        PackTest::SetUp();
        world.runtime.Scenes().LoadScene(content::SplashScene);
        world.StepFrames(2);
        hub = GameController::Instance();
        hero = PlayerController::Instance();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hero, nullptr);
    }

    void EnterScene(const char* scene, float seconds) {
        world.runtime.Scenes().LoadScene(scene);
        world.StepSeconds(seconds);
    }
    // As the title hands the screen to play, with the hero on his "Player" map.
    void StartPlay() {
        HandToPlay(*hub);
        hero->SwitchCurActionMap("Player");
        world.StepFrames(2);
    }

    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
};
