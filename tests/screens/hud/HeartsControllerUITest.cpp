/*
 * Drives the hearts counter through simulated time and checks when its container is visible and
 * what number its text shows. The total lives in SaveData::current(), a save shared by the whole
 * program, so it is reset before and after each test. Tests about a later show or hide push the
 * start-up show out to 100 seconds, which leaves only the timer under test running.
 */
#include "screens/hud/HeartsControllerUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HeartsControllerUITest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    // A counter on a HUD object, hidden as the scene starts it.
    HeartsControllerUI& Counter() {
        HeartsControllerUI& hearts = world.Spawn<HeartsControllerUI>();
        hearts.heartsContainer = &world.CreateObject("Hearts");
        hearts.heartsContainer->SetActive(false);
        hearts.heartsText = &world.CreateObject("HeartsNumber").AddComponent<engine::ui::Text>();
        return hearts;
    }

    TestWorld world{0.05f};
};

TEST_F(HeartsControllerUITest, TheCounterShowsTheSavedTotal) {
    HeartsControllerUI& hearts = Counter();
    SaveData::current().HeartsCollected = 12;
    hearts.UpdateHeartsValues();
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    EXPECT_EQ(hearts.heartsText->text, "12");
}

TEST_F(HeartsControllerUITest, ItComesUpAMomentAfterItStartsAndStaysUp) {
    SaveData::current().HeartsCollected = 3;
    HeartsControllerUI& hearts = Counter();
    // Hidden at 0.1 s and visible by 0.3 s, so the start-up show comes after a short wait and not
    // in the first frame.
    world.StepSeconds(0.1f);
    EXPECT_FALSE(hearts.heartsContainer->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    EXPECT_EQ(hearts.heartsText->text, "3");
    EXPECT_TRUE(hearts.showing);
    // While it is up a show does nothing, so the counter never goes away again.
    hearts.IngreaseHearts(2);
    world.StepSeconds(4.0f);
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    EXPECT_EQ(SaveData::current().HeartsCollected, 5);
    EXPECT_EQ(hearts.heartsText->text, "5") << "off the tower the number follows the total too";
}

TEST_F(HeartsControllerUITest, AShowHidesTheCounterThreeSecondsLaterAndCannotBeDoubled) {
    HeartsControllerUI& hearts = Counter();
    hearts.startDelaySeconds = 100.0f; // the start-up show is not this test's
    SaveData::current().HeartsCollected = 7;
    hearts.ShowConter();
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    EXPECT_EQ(hearts.heartsText->text, "7");
    world.StepSeconds(2.0f);
    hearts.ShowConter(); // must not start the wait again
    // This is 3.1 s after the first show. Had the second call restarted the three seconds, the
    // counter would stay up until 5 s.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(hearts.heartsContainer->ActiveSelf());
    EXPECT_FALSE(hearts.showing);
}

TEST_F(HeartsControllerUITest, SetUpHidesTheCounterOffTheTower) {
    HeartsControllerUI& hearts = Counter();
    hearts.startDelaySeconds = 100.0f;
    // The counter is brought up first so that setUp has something to hide. It is still up after
    // 0.05 s and gone by 0.15 s.
    hearts.UpdateHeartsValues();
    hearts.setUp();
    world.StepSeconds(0.05f);
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(hearts.heartsContainer->ActiveSelf());
}

} // namespace
