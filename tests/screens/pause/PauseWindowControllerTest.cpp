/*
 * Exercises a pause menu through opening, closing, refused presses and the exit to another scene.
 * The first fixture calls the menu directly; the second raises events on an input hub, so the
 * subscriptions are tested as well. The checks read shared state that the menu changes: the time
 * scale, the hero's hold key and input id, and the bag button. A frame has to be stepped between
 * opening and closing, because a close in the opening frame is refused.
 */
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
    // The world is declared first because the references below are initialised from it, in
    // declaration order.
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    PlayerController& hero = world.Spawn<PlayerController>();
    PauseWindowController& pause = world.Spawn<PauseWindowController>();
};

TEST_F(PauseWindowControllerTest, ThePauseInputTogglesTheMenu) {
    hub.BackpackButon = &world.CreateObject("BagButton");
    // The button starts hidden, so the check at the end of this test can pass only if closing the
    // menu turns it on.
    hub.BackpackButon->SetActive(false);
    pause.ButtonPressed();
    EXPECT_TRUE(pause.isItPaused);
    EXPECT_TRUE(hero.IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FALSE(hub.BackpackButon->ActiveSelf()) << "the bag button is not lit behind the menu";
    // Time runs to the end of the opening frame, and a close in that frame is refused.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    pause.CloseWindowPause();
    EXPECT_TRUE(pause.isItPaused);
    // One step takes the menu past its opening frame: time then stands at 0 and canCloseWindow is
    // true, so the next press counts as a close.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pause.canCloseWindow);

    pause.ButtonPressed();
    EXPECT_FALSE(pause.isItPaused);
    EXPECT_FALSE(hero.IsHeld(PauseWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(hub.BackpackButon->ActiveSelf());
}

TEST_F(PauseWindowControllerTest, AnInteractingHeroOnlyClosesIt) {
    world.StepFrames(1);
    // The menu is still closed here, so the press has nothing to close and must neither open it
    // nor take the hold on the hero.
    hero.isInteracting = true;
    pause.ButtonPressed();
    EXPECT_FALSE(pause.isItPaused);
    EXPECT_FALSE(hero.IsHeld(PauseWindowController::HeroKey));
}

TEST_F(PauseWindowControllerTest, GoingToTheMenuLeavesTheGameForTheResetScene) {
    bool resetSceneBuilt = false;
    // The test leaves resetSceneName at its default, so the name registered here has to equal that
    // default for the load to find a builder.
    world.runtime.Scenes().RegisterScene("000_iniScene", [&](engine::Scene&) { resetSceneBuilt = true; });
    // One entry in each list gives the exit something to clear; lists left empty would pass the
    // last two checks by themselves.
    hub.growingPlantsSaveActions.emplace_back();
    hub.growingResourcesSaveActions.emplace_back();
    pause.OpenWindowPause();

    // Called in the frame the menu opened: the refusal that holds for a plain close does not stop
    // the exit, which still frees the hero and restores time.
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
    // No builder is registered under this name, so the request ends in a log line and the world's
    // own scene stays active.
    pause.resetSceneName = "NoSuchScene";
    pause.GoToMenu();
    EXPECT_TRUE(world.log.Contains("could not be loaded"));
    EXPECT_EQ(world.runtime.Scenes().ActiveScene()->Name(), "Test");
}

// The menu on a hub with its input hub and a hero, as the game has them.
class PauseWindowInputTest : public ::testing::Test {
protected:
    TestWorld world;
    // Both hubs are added to this object, so it has to be declared before them; the menu gets an
    // object of its own and can be hidden without them.
    engine::Object& hubObject = world.CreateObject("Hub");
    InputController& input = hubObject.AddComponent<InputController>();
    GameController& hub = hubObject.AddComponent<GameController>();
    PauseWindowController& pause = world.Spawn<PauseWindowController>();

    void SetUp() override {
        hub.inputController = &input;
        world.Spawn<PlayerController>();
        hub.pauseWindow = &pause;
    }
};

// The pause input reaches the menu through the input hub, and only while the hub shows the menu.
TEST_F(PauseWindowInputTest, ThePauseInputOpensTheMenuOnlyWhileItIsShown) {

    hub.DeactivatePauseWindowAndBag();
    input.ActionPause.Invoke();
    EXPECT_FALSE(pause.isItPaused) << "hidden by the hub: refused";

    pause.GetObject().SetActive(true);
    input.ActionPause.Invoke();
    EXPECT_FALSE(pause.isItPaused) << "the inputs are taken half a second after the menu shows";
    world.StepSeconds(0.6f);
    input.ActionPause.Invoke();
    EXPECT_TRUE(pause.isItPaused);
    // Without this step the second press would fall in the opening frame and be refused.
    world.StepFrames(1);
    input.ActionPause.Invoke();
    EXPECT_FALSE(pause.isItPaused) << "the same input closes it";
}

// The close-window input (Escape in the menus) closes the menu as it closes the other windows, and
// hiding and showing the menu again and again takes each input once.
TEST_F(PauseWindowInputTest, TheCloseInputClosesTheMenuAndEachInputIsTakenOnce) {
    world.StepSeconds(0.6f);
    for (int i = 0; i < 3; ++i) {
        // Each round waits 0.6 s, longer than the half second the menu needs, so the inputs are
        // really taken again before the next hide.
        pause.GetObject().SetActive(false);
        pause.GetObject().SetActive(true);
        world.StepSeconds(0.6f);
    }
    input.ActionPause.Invoke();
    EXPECT_TRUE(pause.isItPaused) << "one press opens it once";
    input.ActionCloseWindow.Invoke();
    EXPECT_TRUE(pause.isItPaused) << "not in the frame it opened";
    world.StepFrames(1);
    input.ActionCloseWindow.Invoke();
    EXPECT_FALSE(pause.isItPaused);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // No frame passes between the close and this press: unlike closing, reopening does not have to
    // wait for the next frame.
    input.ActionPause.Invoke();
    EXPECT_TRUE(pause.isItPaused) << "and the next press opens it again";
}

} // namespace
