#include "quests/books/HanzoBooksWindowController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HanzoBooksWindowControllerTest : public ::testing::Test {
protected:
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
    HanzoBooksWindowController& books = world.Spawn<HanzoBooksWindowController>();
};

TEST_F(HanzoBooksWindowControllerTest, TheHeroIsFreedAMomentAfterTheBookCloses) {
    books.OpenWindow(3);
    EXPECT_EQ(books.currentBookID, 3);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    books.CloseWindow();
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    world.StepSeconds(0.25f);
    EXPECT_FALSE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
}

TEST_F(HanzoBooksWindowControllerTest, ReopeningBeforeTheReleaseKeepsTheHeroHeld) {
    books.OpenWindow(1);
    books.CloseWindow();
    books.OpenWindow(2);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
}

TEST_F(HanzoBooksWindowControllerTest, LeavingTheSceneBeforeTheReleaseStillFreesTheHero) {
    books.OpenWindow(1);
    books.CloseWindow();
    books.GetObject().SetActive(false);
    EXPECT_FALSE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
}

} // namespace
