/*
 * Steps a clone's life timer by hand at 60 frames a second and checks when it ends, when the
 * puppet blinks, and what is reset for the next appearance. Live is the shared driver: it runs a
 * CloneLife until its Step reports the end or the time is up, and records what it saw in a
 * LifeRun. The last test covers a separate static calculation, the clone's place while Zad holds
 * an object, which needs no timer.
 */
#include "puzzles/rooms/shared/CloneLife.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float Frame = 1.0f / 60.0f;

struct LifeRun {
    // Negative means it did not happen within the run, which no real time can be mistaken for,
    // since frames count from 1.
    float endedAfter = -1.0f;   // seconds until the appearance ended
    float firstBlinkAt = -1.0f; // seconds until the puppet first went out
    int changes = 0;            // visibility changes of the puppet
};

// The life is taken by reference and left as the run ended it, so that callers can check the reset
// values afterwards.
LifeRun Live(CloneLife& life, float seconds) {
    LifeRun run;
    bool shown = life.puppetShown;
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient a hair below 1200 for
    // 20 s would be cut to 1199.
    for (int frame = 1; frame <= static_cast<int>(seconds / Frame + 0.5f); ++frame) {
        const bool ended = life.Step(Frame);
        // Compared before the end is handled, so a puppet shown again by the ending step still
        // counts as a change.
        if (life.puppetShown != shown) {
            ++run.changes;
            if (!life.puppetShown && run.firstBlinkAt < 0.0f) run.firstBlinkAt = frame * Frame;
            shown = life.puppetShown;
        }
        if (ended) {
            run.endedAfter = frame * Frame;
            break;
        }
    }
    return run;
}

TEST(CloneLifeTest, AnAppearanceRunsItsLifeBlinkingThroughItsLastTwoSeconds) {
    struct Case {
        std::string behaviour;
        float lifeLeft;    // when the appearance starts
        float endsAfter;   // seconds
        float blinksAfter; // seconds until the puppet first goes out
    };
    // Blinking starts with two seconds left, and the puppet first goes out one 0.1 s blink step
    // later: 15 - 2 + 0.1 = 13.1, and 3 - 2 + 0.1 = 1.1. With 1 s left the window is already open,
    // so it goes out after 0.1 s.
    const Case cases[] = {
        {"a full life: 15 s, blinking from 13 s", 15.0f, 15.0f, 13.1f},
        {"hidden by a room with 3 s left: 3 s more, blinking after 1 s", 3.0f, 3.0f, 1.1f},
        {"hidden with 1 s left: blinks at once", 1.0f, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        CloneLife life;
        life.countDown = c.lifeLeft;
        const LifeRun run = Live(life, 20.0f);
        // Two frames of slack, about 0.033 s, absorb the rounding of summed frame times.
        EXPECT_NEAR(run.endedAfter, c.endsAfter, 2.0f * Frame) << c.behaviour;
        EXPECT_NEAR(run.firstBlinkAt, c.blinksAfter, 2.0f * Frame) << c.behaviour;
        // The end gives the next appearance the whole life again, shown.
        EXPECT_FLOAT_EQ(life.countDown, CloneLife::DefaultSecondsOfLife) << c.behaviour;
        EXPECT_TRUE(life.puppetShown) << c.behaviour;
        EXPECT_FLOAT_EQ(life.spriteBlinkingTimer, 0.0f) << c.behaviour;
        EXPECT_FLOAT_EQ(life.spriteBlinkingTotalTimer, 0.0f) << c.behaviour;
    }
}

TEST(CloneLifeTest, TheLastTwoSecondsFlickerEveryTenthOfASecond) {
    CloneLife life;
    const LifeRun run = Live(life, 16.0f);
    // Two seconds at one change per 0.1 s; the run's end shows the puppet again.
    EXPECT_GE(run.changes, 17);
    // The ideal is 2 / 0.1 = 20 changes. Each blink can land a frame late, which lowers the count,
    // so a range is accepted.
    EXPECT_LE(run.changes, 21);
}

TEST(CloneLifeTest, EndingPutsEveryTimerBackToItsDefault) {
    CloneLife life;
    // Unlike the class default, to show that the countdown returns to this object's own life
    // length while the two blink durations return to the class constants.
    life.secondsOfLife = 8.0f;
    life.countDown = 1.0f;
    life.spriteBlinkingMiniDuration = 0.5f;
    life.spriteBlinkingTotalDuration = 9.0f;
    life.spriteBlinkingTimer = 0.3f;
    life.puppetShown = false;
    life.End();
    EXPECT_FLOAT_EQ(life.countDown, 8.0f);
    EXPECT_FLOAT_EQ(life.spriteBlinkingMiniDuration, CloneLife::DefaultBlinkStep);
    EXPECT_FLOAT_EQ(life.spriteBlinkingTotalDuration, CloneLife::DefaultBlinkRun);
    EXPECT_FLOAT_EQ(life.spriteBlinkingTimer, 0.0f);
    EXPECT_TRUE(life.puppetShown);
}

TEST(CloneLifeTest, WhileZadHoldsAnObjectTheCloneKeepsItsOffset) {
    struct Case {
        std::string behaviour;
        engine::Vector3 zad, clone, newPosition, offset;
        engine::Vector3 expectedNew, expectedOffset;
        bool turns;
    };
    // The clone's place is Zad's position minus the offset: with Zad at 1 and offset 3 it is -2.
    // If the clone stands more than 0.2 from its earlier place, the offset is first retaken as Zad
    // minus clone: 1 - (-3) = 4, so the new place is 1 - 4 = -3, where it already stands, and it
    // does not turn. At -2.85 the gap is 0.15 and the offset of 3 is kept.
    const Case cases[] = {
        {"standing in its place: stays, without turning",
         {0, 0, 0},
         {-3, 0, 0},
         {-3, 0, 0},
         {3, 0, 0},
         {-3, 0, 0},
         {3, 0, 0},
         false},
        {"Zad moves on: the clone's place moves with him and it takes his rotation",
         {1, 0, 0},
         {-3, 0, 0},
         {-3, 0, 0},
         {3, 0, 0},
         {-2, 0, 0},
         {3, 0, 0},
         true},
        {"held back more than 0.2: the offset is taken from where it stands",
         {1, 0, 0},
         {-3, 0, 0},
         {-2, 0, 0},
         {3, 0, 0},
         {-3, 0, 0},
         {4, 0, 0},
         false},
        {"held back 0.2 or less: the offset stays",
         {1, 0, 0},
         {-3, 0, 0},
         {-2.85f, 0, 0},
         {3, 0, 0},
         {-2, 0, 0},
         {3, 0, 0},
         true},
        {"the offset has no depth", {1, 2, 5}, {0, 0, 0}, {9, 9, 0}, {0, 0, 0}, {0, 0, 5}, {1, 2, 0}, true},
    };
    for (const Case& c : cases) {
        const CloneLife::Held held = CloneLife::HeldStep(c.zad, c.clone, c.newPosition, c.offset);
        EXPECT_NEAR(held.newPosition.x, c.expectedNew.x, 1e-5f) << c.behaviour;
        EXPECT_NEAR(held.newPosition.y, c.expectedNew.y, 1e-5f) << c.behaviour;
        EXPECT_NEAR(held.offsetPos.x, c.expectedOffset.x, 1e-5f) << c.behaviour;
        EXPECT_NEAR(held.offsetPos.y, c.expectedOffset.y, 1e-5f) << c.behaviour;
        EXPECT_FLOAT_EQ(held.offsetPos.z, c.expectedOffset.z) << c.behaviour;
        EXPECT_EQ(held.turns, c.turns) << c.behaviour;
    }
}

} // namespace
