/*
 * Checks the filling rule on bare numbers, with the time passed in by the test. Hit adds an amount
 * that depends on the frame time and returns true on the one hit that finishes the flask; Frame
 * watches for a pause in the water and returns true when it drains the flask. Both must be given
 * times from the same clock, since the pause is measured from the last hit.
 */
#include "puzzles/rooms/potion/PotionFill.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr float Frame60 = 1.0f / 60.0f;

TEST(PotionFillTest, AHitAddsTheWholePartOfTheFullCountTimesTheFrameTime) {
    struct Case {
        std::string behaviour;
        float frameTime;
        int added;
    };
    // 500 / 60 is 8.33 and becomes 8; 500 / 30 is 16.67 and becomes 16. The amount is also capped
    // at the full count, so the huge frame time gives 500.
    const Case cases[] = {
        {"at 60 frames a second a hit adds 8", Frame60, 8},
        {"at 30 frames a second a hit adds 16", 1.0f / 30.0f, 16},
        {"at 50 frames a second a hit adds 10", 0.02f, 10},
        {"a frame time of zero adds nothing instead of dividing by zero", 0.0f, 0},
        {"a negative frame time adds nothing", -0.02f, 0},
        {"an endless frame time adds nothing instead of an undefined count",
         std::numeric_limits<float>::infinity(), 0},
        {"a frame time that is not a number adds nothing", std::numeric_limits<float>::quiet_NaN(), 0},
        {"a frame longer than a second adds no more than the full count", 1e9f, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PotionFill::Increment(500, c.frameTime), c.added) << c.behaviour;
}

TEST(PotionFillTest, AHitBeforeTheFirstFrameLeavesTheFlaskEmptyButWet) {
    PotionFill fill;
    EXPECT_FALSE(fill.Hit(0.0f, 0.0f, true));
    EXPECT_EQ(fill.Count(), 0);
    EXPECT_FALSE(fill.Restarted()); // water is there; the drain timer runs from this hit
}

TEST(PotionFillTest, ASteadyFlowFillsTheFlaskInAboutASecondAtAnyFrameRate) {
    // Dropping the fraction makes the filling time vary a little: 32 hits of 16 take about 1.07
    // seconds, 50 of 10 take 1.0, 63 of 8 take 1.05 and 125 of 4 take 1.04. The bounds below leave
    // room for that.
    for (float frame : {1.0f / 30.0f, 1.0f / 50.0f, Frame60, 1.0f / 120.0f}) {
        PotionFill fill;
        float now = 0.0f;
        int reports = 0;
        while (now < 3.0f && !fill.Finished()) {
            now += frame;
            fill.Frame(now);
            if (fill.Hit(now, frame, true)) ++reports;
        }
        EXPECT_EQ(reports, 1) << frame;
        EXPECT_GT(now, 0.95f) << frame;
        EXPECT_LT(now, 1.3f) << frame;
        EXPECT_FLOAT_EQ(fill.Level(), 1.0f) << frame;
    }
}

TEST(PotionFillTest, AFullFlaskWithABrokenChainWaitsForAHitThatFindsItJoined) {
    struct Case {
        std::string behaviour;
        float nextHitAfter; // seconds after the flask reached the full mark
        bool reports;
    };
    const Case cases[] = {
        {"the chain joined at the next hit: it reports", Frame60, true},
        {"joined a second later, before it could drain: it reports", 1.0f, true},
        {"joined only after it drained: it starts again from empty", 2.5f, false},
    };
    for (const Case& c : cases) {
        PotionFill fill(500);
        float now = 0.0f;
        // 62 hits of 8 give 496, and the 63rd reaches the 500 mark, where the count is held.
        for (int i = 0; i < 63; ++i) {
            now += Frame60;
            fill.Hit(now, Frame60, false);
        }
        ASSERT_EQ(fill.Count(), 500) << c.behaviour;
        EXPECT_FALSE(fill.Finished()) << c.behaviour;
        const float hitAt = now + c.nextHitAfter;
        // Draining happens in Frame, so the frames of the pause have to be played. In the 2.5
        // second case they empty the flask, and the joined hit then adds only 8.
        for (float t = now + Frame60; t < hitAt; t += Frame60)
            fill.Frame(t);
        EXPECT_EQ(fill.Hit(hitAt, Frame60, true), c.reports) << c.behaviour;
    }
}

TEST(PotionFillTest, WithoutWaterForMoreThanTwoSecondsTheFlaskDrainsOnceAndCountsFromZero) {
    struct Case {
        std::string behaviour;
        float quietFor;
        bool drains;
    };
    const Case cases[] = {
        {"one second without water: nothing changes", 1.0f, false},
        {"exactly two seconds: not yet", 2.0f, false},
        {"just over two seconds: it drains", 2.05f, true},
    };
    for (const Case& c : cases) {
        PotionFill fill;
        // 20 hits of 8 leave 160 of 500: wet but far from full, so the flask is able to drain. The
        // last hit falls at 19 frames, from which the pause is counted.
        for (int i = 0; i < 20; ++i)
            fill.Hit(static_cast<float>(i) * Frame60, Frame60, true);
        const float last = 19.0f * Frame60;
        EXPECT_EQ(fill.Frame(last + c.quietFor), c.drains) << c.behaviour;
        EXPECT_EQ(fill.Count() == 0, c.drains) << c.behaviour;
        // The later call may drain a flask that had not drained before, so only the case that
        // already did must return false here.
        EXPECT_FALSE(fill.Frame(last + c.quietFor + 5.0f) && c.drains) << c.behaviour << ": drains once";
    }
}

TEST(PotionFillTest, AnEmptyFlaskThatNeverSawWaterDoesNotDrain) {
    PotionFill fill;
    EXPECT_FALSE(fill.Frame(100.0f));
}

TEST(PotionFillTest, AFinishedFlaskKeepsItsLevelAndNeverReportsOrDrainsAgain) {
    // With a full mark of 10 and a one-second frame, a single hit fills the flask.
    PotionFill fill(10);
    EXPECT_TRUE(fill.Hit(0.0f, 1.0f, true));
    EXPECT_FALSE(fill.Hit(0.1f, 1.0f, true));
    EXPECT_FALSE(fill.Frame(60.0f));
    EXPECT_TRUE(fill.Finished());
    EXPECT_FLOAT_EQ(fill.Level(), 1.0f);
}

TEST(PotionFillTest, TheCountStopsAtTheFullMarkSoTheLiquidNeverRisesAboveIt) {
    PotionFill fill(500);
    // 200 hits of 8 would add up to 1600 without the cap.
    for (int i = 0; i < 200; ++i)
        fill.Hit(static_cast<float>(i) * Frame60, Frame60, false);
    EXPECT_EQ(fill.Count(), 500);
    EXPECT_FLOAT_EQ(fill.Level(), 1.0f);
}

} // namespace
