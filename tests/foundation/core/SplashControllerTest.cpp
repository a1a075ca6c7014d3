/*
 * Checks the splash screen: it records the first play scene for a new game, waits for a key, and
 * then loads the title scene. Each test spawns the controller in a fresh world, steps frames and
 * looks at the active scene or the save data. The save data is static and shared between tests.
 */
#include "foundation/core/SplashController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class SplashControllerTest : public ::testing::Test {
protected:
    SplashControllerTest() {
        world.runtime.Scenes().RegisterScene(SplashController::TitleScene,
                                             [](engine::Scene& scene) { scene.CreateObject("TitleMarker"); });
    }
    // The current save is cleared on both sides of a test, so a scene name recorded by one test
    // cannot reach the next.
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    std::string ActiveSceneName() { return world.runtime.Scenes().ActiveScene()->Name(); }

    TestWorld world;
    engine::InputInjector inject{world.runtime};
};

TEST_F(SplashControllerTest, StartSendsANewGameToTheForestAndWaitsForAKey) {
    world.Spawn<SplashController>();
    world.StepFrames(30);
    EXPECT_EQ(SaveData::current().LastPlayedScene, SplashController::FirstPlayScene);
    // Thirty frames without a key must not move on to the title.
    EXPECT_EQ(ActiveSceneName(), "Test");
}

TEST_F(SplashControllerTest, AKeyLoadsTheTitleAtOnce) {
    world.Spawn<SplashController>();
    world.StepFrames(2);
    inject.PressKey(engine::Key::Space);
    world.StepFrames(1);
    EXPECT_EQ(ActiveSceneName(), SplashController::TitleScene);
    EXPECT_NE(world.runtime.Find("TitleMarker"), nullptr);
}

TEST_F(SplashControllerTest, HidesTheHubsBagButtonWhileItShows) {
    engine::Object& hubObject = world.CreateObject("Hub");
    engine::Object& bagButton = world.CreateObject("BackpackButon");
    GameController& hub = hubObject.AddComponent<GameController>();
    // The button is handed to the hub before the splash is spawned, since the splash looks for it
    // there.
    hub.BackpackButon = &bagButton;
    SplashController& splash = world.Spawn<SplashController>();
    world.StepFrames(2);
    EXPECT_FALSE(bagButton.ActiveSelf());
    splash.GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

} // namespace
