/*
 * Runs the home decoration tutorial on simulated time and checks when the hero's hold is given
 * back. The fixture sets the due flag and takes the hold before a test spawns the tutorial, so
 * each test starts with a held hero. Three short tests cover arrival, early leaving and a clear
 * flag; the long one presses through the lines, raises the hub's end event and compares the
 * dialogue trace with the expected order.
 */
#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HomeDecorationTutorialTest : public ::testing::Test {
protected:
    // Save data is reached through a static call and outlives the fixture, so it is reset before
    // and after each test.
    void SetUp() override {
        SaveData::current(nullptr);
        hub.isTutorialHomeDecorActive = true;
        hero.StopPlayerActions(HomeDecorationTutorial::HeroKey); // the village trigger's hold
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Must stay the first member: hub and hero are spawned from it.
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    PlayerController& hero = world.Spawn<PlayerController>();
};

TEST_F(HomeDecorationTutorialTest, TheHoldOfTheSceneChangeEndsOnArrival) {
    HomeDecorationTutorial& tutorial = world.Spawn<HomeDecorationTutorial>();
    world.StepSeconds(0.9f);
    EXPECT_TRUE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
    // 0.9 + 0.2 = 1.1 s, so the release has to fall between those two moments.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
    EXPECT_TRUE(tutorial.HasArrived());
}

TEST_F(HomeDecorationTutorialTest, LeavingBeforeTheArrivalStillFreesTheHero) {
    HomeDecorationTutorial& tutorial = world.Spawn<HomeDecorationTutorial>();
    world.StepSeconds(0.5f);
    // No frame is stepped after this, so the release has to happen during the deactivation itself.
    tutorial.GetObject().SetActive(false);
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
}

TEST_F(HomeDecorationTutorialTest, WithoutTheTutorialDueNothingIsReleased) {
    hub.isTutorialHomeDecorActive = false;
    world.Spawn<HomeDecorationTutorial>();
    // Longer than the 1.1 s by which the hold is gone when the flag is set, so a late release
    // would show.
    world.StepSeconds(1.5f);
    EXPECT_TRUE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
}

// The whole tutorial with the paths left out (each step follows at once): three lines, Zad free to
// use the strip while he stands, the strip's end heard once, two closing lines, the hero given back.
TEST_F(HomeDecorationTutorialTest, TheMouseExplainsWaitsForTheStripAndLeavesTheHeroFree) {
    engine::InputInjector inject{world.runtime};
    RecordingDialogue box{1};
    auto press = [&] {
        // Waits until the line is up before Enter goes down. The key is released again so that the
        // next call counts as a new press.
        world.StepSeconds(HomeDecorationTutorial::LineBefore + 0.05f);
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepSeconds(0.5f);
    };
    engine::Object& mouseObject = world.CreateObject("MouseWife");
    // Starts inactive, as the wall does, so the later checks pass only if something switches them
    // on.
    mouseObject.SetActive(false);
    NPCController& mouse = mouseObject.AddComponent<NPCController>();
    engine::Object& wall = world.CreateObject("InvisibleWall");
    wall.SetActive(false);
    HomeDecorationTutorial& tutorial = world.Spawn<HomeDecorationTutorial>();
    tutorial.mouseWifeNPC = engine::Ref<NPCController>(&mouse);
    tutorial.invisibleWall = engine::Ref<engine::Object>(&wall);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(mouseObject.ActiveSelf()) << "she comes in";
    EXPECT_TRUE(wall.ActiveSelf()) << "Zad stays in the room meanwhile";
    for (int line = 0; line < 3; ++line)
        press();
    EXPECT_EQ(box.trace,
              "open:Mouse_HomeDecoTutorial_01 arrow close open:Mouse_HomeDecoTutorial_02 arrow close "
              "open:Mouse_HomeDecoTutorial_03 arrow close");
    ASSERT_TRUE(tutorial.IsDecorating());
    EXPECT_TRUE(wall.ActiveSelf());

    hub.isTutorialHomeDecorActive = false;
    // The wall and the new hold are checked without a step in between, so the listener has to act
    // inside Invoke.
    hub.tutorialHomeDecorationEnded.Invoke();
    hub.tutorialHomeDecorationEnded.Invoke();
    EXPECT_FALSE(wall.ActiveSelf());
    EXPECT_TRUE(hero.IsHeld(HomeDecorationTutorial::EndKey));
    box.trace.clear();
    world.StepSeconds(HomeDecorationTutorial::ClosingDelay);
    press();
    press();
    EXPECT_EQ(box.trace,
              "open:Mouse_HomeDecoTutorial_04 arrow close open:Mouse_HomeDecoTutorial_05 arrow close")
        << "the second end event must not start the closing again";
    EXPECT_TRUE(tutorial.IsFinished());
    EXPECT_FALSE(mouseObject.ActiveSelf());
    // Two separate holds: EndKey belongs to the closing, HeroKey was taken in SetUp.
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::EndKey));
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
}

} // namespace
