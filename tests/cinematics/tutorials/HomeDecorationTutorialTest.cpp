#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HomeDecorationTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        hub.isTutorialHomeDecorActive = true;
        hero.StopPlayerActions(HomeDecorationTutorial::HeroKey); // the village trigger's hold
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    PlayerController& hero = world.Spawn<PlayerController>();
};

TEST_F(HomeDecorationTutorialTest, TheHoldOfTheSceneChangeEndsOnArrival) {
    HomeDecorationTutorial& tutorial = world.Spawn<HomeDecorationTutorial>();
    world.StepSeconds(0.9f);
    EXPECT_TRUE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
    EXPECT_TRUE(tutorial.HasArrived());
}

TEST_F(HomeDecorationTutorialTest, LeavingBeforeTheArrivalStillFreesTheHero) {
    HomeDecorationTutorial& tutorial = world.Spawn<HomeDecorationTutorial>();
    world.StepSeconds(0.5f);
    tutorial.GetObject().SetActive(false);
    EXPECT_FALSE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
}

TEST_F(HomeDecorationTutorialTest, WithoutTheTutorialDueNothingIsReleased) {
    hub.isTutorialHomeDecorActive = false;
    world.Spawn<HomeDecorationTutorial>();
    world.StepSeconds(1.5f);
    EXPECT_TRUE(hero.IsHeld(HomeDecorationTutorial::HeroKey));
}

} // namespace
