#include "screens/pause/PauseWindowController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class PauseWindowControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    PlayerController& hero = world.Spawn<PlayerController>();
    PauseWindowController& pause = world.Spawn<PauseWindowController>();
};

TEST_F(PauseWindowControllerTest, ThePauseInputTogglesTheMenu) {
    hub.BackpackButon = &world.CreateObject("BagButton");
    hub.BackpackButon->SetActive(false);
    pause.ButtonPressed();
    EXPECT_TRUE(pause.isItPaused);
    EXPECT_TRUE(hero.IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

    pause.ButtonPressed();
    EXPECT_FALSE(pause.isItPaused);
    EXPECT_FALSE(hero.IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
}

TEST_F(PauseWindowControllerTest, AnInteractingHeroOnlyClosesIt) {
    hero.isInteracting = true;
    pause.ButtonPressed();
    EXPECT_FALSE(pause.isItPaused);
    EXPECT_FALSE(hero.IsHeld(PauseWindowController::HeroKey));
}

TEST_F(PauseWindowControllerTest, GoingToTheMenuLeavesTheGameForTheResetScene) {
    bool resetSceneBuilt = false;
    world.runtime.Scenes().RegisterScene("000_iniScene", [&](engine::Scene&) { resetSceneBuilt = true; });
    hub.growingPlantsSaveActions.emplace_back();
    hub.growingResourcesSaveActions.emplace_back();
    pause.OpenWindowPause();

    pause.GoToMenu();
    world.StepFrames(1);
    EXPECT_TRUE(resetSceneBuilt);
    EXPECT_EQ(world.runtime.Scenes().ActiveScene()->Name(), "000_iniScene");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(hero.IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_TRUE(hub.growingPlantsSaveActions.empty());
    EXPECT_TRUE(hub.growingResourcesSaveActions.empty());
}

TEST_F(PauseWindowControllerTest, AMissingResetSceneIsReported) {
    pause.resetSceneName = "NoSuchScene";
    pause.GoToMenu();
    EXPECT_TRUE(world.log.Contains("could not be loaded"));
    EXPECT_EQ(world.runtime.Scenes().ActiveScene()->Name(), "Test");
}

// The pause input reaches the menu through the input hub, and only while the hub shows the menu.
TEST(PauseWindowInputTest, ThePauseInputOpensTheMenuOnlyWhileItIsShown) {
    TestWorld world;
    engine::Object& hubObject = world.CreateObject("Hub");
    InputController& input = hubObject.AddComponent<InputController>();
    GameController& hub = hubObject.AddComponent<GameController>();
    hub.inputController = &input;
    world.Spawn<PlayerController>();
    PauseWindowController& pause = world.Spawn<PauseWindowController>();
    hub.pauseWindow = &pause;

    hub.DeactivatePauseWindowAndBag();
    input.ActionPause.Invoke();
    EXPECT_FALSE(pause.isItPaused) << "hidden by the hub: refused";

    pause.GetObject().SetActive(true);
    input.ActionPause.Invoke();
    EXPECT_TRUE(pause.isItPaused);
    input.ActionPause.Invoke();
    EXPECT_FALSE(pause.isItPaused) << "the same input closes it";
}

} // namespace
