/*
 * Tests the echo rules as plain values, without a world or a scene. The side left out and the
 * emitters left open come from static functions, so those cases stand alone. The linger and the
 * chamber keep state between calls, so the order of their steps is part of what is checked.
 */
#include "puzzles/rooms/bat/BatEcho.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Side = BatEcho::Side;

TEST(BatEchoTest, AnEchoGoesEverywhereButBackTowardsItsSender) {
    struct Case {
        std::string behaviour;
        float hitX, hitY;
        std::optional<Side> except;
    };
    // The sender at the origin, its right axis along x.
    const Case cases[] = {
        {"a stone to the right of the sender: not back left", 3.0f, 0.0f, Side::Left},
        {"a stone to the left of the sender: not back right", -3.0f, 0.0f, Side::Right},
        {"a stone straight above: every way but down", 0.0f, 4.0f, Side::Down},
        {"a stone straight below: every way but up", 0.0f, -4.0f, Side::Up},
        {"within the threshold sideways it counts as above", 0.6f, 2.0f, Side::Down},
        {"just past the threshold it counts as beside", 0.61f, 2.0f, Side::Left},
        {"level with the sender and within the threshold: nothing", 0.3f, 0.0f, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatEcho::Excepted(0.0f, 0.0f, 1.0f, 0.0f, c.hitX, c.hitY), c.except) << c.behaviour;
}

TEST(BatEchoTest, ATurnedSenderMeasuresSidewaysAlongItsOwnRightAxis) {
    // Turned a quarter: its right points up, so a stone above lies to its right.
    EXPECT_EQ(BatEcho::Excepted(0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 3.0f), Side::Left);
}

TEST(BatEchoTest, TheExceptedEmitterIsTheOnlyOneShut) {
    // The four flags stand for up, down, left and right, so shutting Left clears the third.
    EXPECT_EQ(BatEcho::Open(Side::Left), (BatEcho::Emitters{true, true, false, true}));
    EXPECT_EQ(BatEcho::Open(Side::Up), (BatEcho::Emitters{false, true, true, true}));
    EXPECT_EQ(BatEcho::Open(std::nullopt), (BatEcho::Emitters{true, true, true, true}));
}

TEST(BatEchoTest, AnEchoLastsASecondAfterItsLastHit) {
    BatEcho::Linger echo;
    EXPECT_FALSE(echo.Tick(5.0f)); // never hit: nothing to silence
    echo.Hit();
    EXPECT_FALSE(echo.Tick(0.75f));
    echo.Hit(); // sound still arriving
    // The second hit set the time back to a full second, so 0.25 is left here; had the hits not
    // renewed it, 1.5 seconds of ticks would have ended the echo.
    EXPECT_FALSE(echo.Tick(0.75f));
    EXPECT_FALSE(echo.Tick(0.25f)); // exactly run out is not yet below zero
    EXPECT_TRUE(echo.Tick(0.01f));
    EXPECT_FALSE(echo.Active());
    EXPECT_FALSE(echo.Tick(1.0f));
}

TEST(BatEchoTest, AChamberOpensOnceWhenBothReceiversAreLitTogether) {
    struct Step {
        bool left, right, opens;
    };
    // Each receiver alone opens nothing, both together answer true, and the same pair lit still
    // answers false.
    const Step steps[] = {
        {true, false, false}, {false, true, false}, {true, true, true}, {true, true, false}};
    BatEcho::Chamber chamber;
    for (const Step& s : steps)
        EXPECT_EQ(chamber.Check(s.left, s.right), s.opens);
    EXPECT_TRUE(chamber.Completed());
}

} // namespace
