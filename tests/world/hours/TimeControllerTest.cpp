/*
 * Pins down how TimeController counts time and tells its listeners about new hours. BuildClock
 * activates a clock at a given hour, and the tests then step real seconds, worth one game minute
 * each unless a test changes the rate. A listener is called once when it is added and after that
 * when the running clock reaches a new hour, so several tests clear the record after subscribing
 * to leave just the later notices.
 */
#include "world/hours/TimeController.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class TimeControllerTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    // The starting values are set inside the build bracket because the clock takes them over on
    // activation, and the tests read the hour without stepping a frame.
    TimeController& BuildClock(int startingHours, int startingMinutes = 0) {
        world.runtime.BeginBuild(&world.TestScene());
        TimeController& built = world.CreateObject("Clock").AddComponent<TimeController>();
        built.startingHours = startingHours;
        built.startingMinutes = startingMinutes;
        world.runtime.EndBuild();
        return built;
    }

    TestWorld world;
};

TEST_F(TimeControllerTest, StartsOnTheWholeStartingHour) {
    // The starting minutes are not taken over: 8 and 30 start the clock at 8:00.
    TimeController& clock = BuildClock(8, 30);
    EXPECT_EQ(clock.CurrentHours(), 8);
    EXPECT_EQ(clock.CurrentMinutes(), 0);
    EXPECT_EQ(clock.CurrentDay(), 0);
}

TEST_F(TimeControllerTest, OneGameMinutePerRealSecond) {
    TimeController& clock = BuildClock(10);
    world.StepSeconds(90.0f);
    EXPECT_EQ(clock.CurrentHours(), 11);
    EXPECT_EQ(clock.CurrentMinutes(), 30);
    EXPECT_FLOAT_EQ(clock.CurrentFractionHours(), 11.5f);
}

TEST_F(TimeControllerTest, EveryListenerHearsTheBoundaryOnceInSubscriptionOrder) {
    TimeController& clock = BuildClock(5);
    clock.SetTime(5);
    // Each entry is the hour times ten plus the listener's number, so 61 is the first listener
    // hearing 6:00 and the order of calls can be read off.
    std::vector<int> heard;
    engine::Subscription first =
        clock.AddHourChangedListener([&](int hour) { heard.push_back(hour * 10 + 1); });
    engine::Subscription second =
        clock.AddHourChangedListener([&](int hour) { heard.push_back(hour * 10 + 2); });
    ASSERT_EQ(heard, (std::vector<int>{51, 52})); // each called at once with the current hour
    heard.clear();

    world.StepSeconds(59.5f); // 5:59:30
    EXPECT_TRUE(heard.empty());
    world.StepSeconds(0.5f);
    EXPECT_EQ(heard, (std::vector<int>{61, 62}));
    world.StepSeconds(30.0f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TimeControllerTest, AJumpNotifiesNobodyAndTheNextNoticeFollowsTheNewHour) {
    TimeController& clock = BuildClock(10);
    std::vector<int> heard;
    engine::Subscription listener = clock.AddHourChangedListener([&](int hour) { heard.push_back(hour); });
    heard.clear();

    clock.SetTime(18);
    world.StepFrames(1);
    EXPECT_EQ(clock.CurrentHours(), 18);
    EXPECT_TRUE(heard.empty());

    // A notice for 18 held back by the jump would show up here in front of 19.
    world.StepSeconds(60.0f);
    EXPECT_EQ(heard, (std::vector<int>{19}));
}

TEST_F(TimeControllerTest, MidnightJumpReadsHourZeroOfDayOne) {
    TimeController& clock = BuildClock(3);
    // SetTime counts from the start of day 0 and does not add to the current time, so 24 is 0:00
    // of day 1 and 23 goes back to day 0.
    clock.SetTime(24);
    EXPECT_EQ(clock.CurrentHours(), 0);
    EXPECT_EQ(clock.CurrentDay(), 1);
    clock.SetTime(23);
    EXPECT_EQ(clock.CurrentDay(), 0);
}

TEST_F(TimeControllerTest, ListenerAddedMidHourIsCalledAtOnceWithThatHour) {
    TimeController& clock = BuildClock(14);
    world.StepSeconds(20.0f); // 14:20
    std::vector<int> heard;
    engine::Subscription listener = clock.AddHourChangedListener([&](int hour) { heard.push_back(hour); });
    EXPECT_EQ(heard, (std::vector<int>{14}));
}

TEST_F(TimeControllerTest, ListenerSubscribedDuringANoticeIsCalledByItsOwnAddOnly) {
    TimeController& clock = BuildClock(6);
    clock.SetTime(6);
    std::vector<int> late;
    engine::Subscription lateToken;
    bool added = false;
    engine::Subscription first = clock.AddHourChangedListener([&](int hour) {
        // The call made on adding carries 6 and is passed over, so the second listener is added
        // inside the 7:00 notice.
        if (hour != 7 || added) return;
        added = true;
        // Adding calls the new listener at once with 7. If the running notice reached it too, the
        // list would hold 7 twice.
        lateToken = clock.AddHourChangedListener([&](int h) { late.push_back(h); });
    });
    world.StepSeconds(60.0f);
    EXPECT_EQ(late, (std::vector<int>{7}));
}

TEST_F(TimeControllerTest, AFrameOverSeveralHoursRaisesOneNoticeWithTheHourReached) {
    TimeController& clock = BuildClock(1);
    std::vector<int> heard;
    engine::Subscription listener = clock.AddHourChangedListener([&](int hour) { heard.push_back(hour); });
    heard.clear();
    clock.minutesPerSecond = 180.0f; // three hours per second
    // One frame of a full second moves the clock from 1:00 to 4:00, and hours 2 and 3 pass without
    // a notice.
    world.Step(1.0f);
    EXPECT_EQ(heard, (std::vector<int>{4}));
}

TEST_F(TimeControllerTest, StandsStillWhenDisabledAtTimeScaleZeroAndInAlwaysNight) {
    TimeController& clock = BuildClock(9);
    clock.SetEnabled(false);
    world.StepSeconds(120.0f);
    EXPECT_EQ(clock.CurrentHours(), 9);
    clock.SetEnabled(true);

    world.runtime.GetTime().timeScale = 0.0f;
    world.StepSeconds(120.0f);
    EXPECT_EQ(clock.CurrentHours(), 9);
    world.runtime.GetTime().timeScale = 1.0f;

    // Switching the mode on directly stops the clock at 9 and does not move it to midnight, unlike
    // re-enabling with the save's flag set.
    clock.SetAlwaysNightMode(true);
    world.StepSeconds(120.0f);
    EXPECT_EQ(clock.CurrentHours(), 9);
}

TEST_F(TimeControllerTest, ReenablingInAlwaysNightPutsItBackToMidnight) {
    TimeController& clock = BuildClock(15);
    SaveData::current().isAlwaysNightModeEnabled = 1;
    clock.SetEnabled(false);
    clock.SetEnabled(true);
    EXPECT_TRUE(clock.isAlwaysNightMode);
    EXPECT_EQ(clock.CurrentHours(), 0);
}

TEST_F(TimeControllerTest, ReleasedListenerAndDestroyedClockCallNobody) {
    TimeController& clock = BuildClock(2);
    int calls = 0;
    engine::Subscription listener = clock.AddHourChangedListener([&](int) { ++calls; });
    clock.RemoveHourChangedListener(listener);
    clock.RemoveHourChangedListener(listener); // not subscribed any more: nothing changes
    world.StepSeconds(60.0f);
    EXPECT_EQ(calls, 1);

    // Adding makes the second call. The token goes out of scope after its clock has been
    // destroyed.
    engine::Subscription kept = clock.AddHourChangedListener([&](int) { ++calls; });
    engine::Destroy(clock.GetObject());
    world.StepFrames(2);
    EXPECT_EQ(calls, 2);
}

} // namespace
