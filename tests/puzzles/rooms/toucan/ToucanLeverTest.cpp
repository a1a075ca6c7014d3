/*
 * Checks how a lever is grabbed, let go and turned into a width change, and that a bridge sound
 * skips its first call. Press, hold and release are fed in by hand, because a grab depends on
 * their order.
 */
#include "puzzles/rooms/toucan/ToucanLever.h"
#include <gtest/gtest.h>

TEST(ToucanLeverTest, AGrabNeedsAHoldInRangeWithTheButtonStillDown) {
    const struct {
        const char* behaviour;
        bool inRange, stillDown;
        bool grabs;
    } cases[] = {
        {"held at the lever", true, true, true},
        {"held away from the lever", false, true, false},
        {"a quick tap at the lever: released before the hold arrives", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ToucanLever lever;
        lever.SetInRange(c.inRange);
        lever.Pressed();
        if (!c.stillDown) lever.Released();
        EXPECT_EQ(lever.Holded(), c.grabs);
        EXPECT_EQ(lever.Grabbing(), c.grabs);
    }
}

// A hold that failed out of range is not tried again on walking in; it takes a release, a new
// press and a new hold. Once grabbed, only the release matters.
TEST(ToucanLeverTest, WalkingInWhileHoldingDoesNotGrabAndTheReleaseEndsAGrab) {
    ToucanLever lever;
    lever.Pressed();
    lever.Holded(); // out of range
    lever.SetInRange(true);
    EXPECT_FALSE(lever.Grabbing()) << "only a new hold grabs";
    lever.Released();
    lever.Pressed();
    EXPECT_TRUE(lever.Holded());
    lever.SetInRange(false);
    EXPECT_TRUE(lever.Grabbing()) << "leaving the range does not end it";
    lever.Released();
    EXPECT_FALSE(lever.Grabbing());
}

TEST(ToucanLeverTest, TheMaskChangesBySignOfInputTimesSpeedTimesFrame) {
    const struct {
        float inputX, change;
    } cases[] = {{1.0f, 0.5f}, {0.3f, 0.5f}, {-0.3f, -0.5f}, {0.0f, 0.0f}};
    ToucanLever lever;
    lever.SetInRange(true);
    lever.Pressed();
    lever.Holded();
    // Only the sign of the input counts: 0.3 becomes 1, and 1 * 2.0 * 0.25 = 0.5, the same as for
    // full input.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(lever.WidthChange(c.inputX, 2.0f, 0.25f), c.change) << c.inputX;
    lever.Released();
    EXPECT_FLOAT_EQ(lever.WidthChange(1.0f, 2.0f, 0.25f), 0.0f) << "not grabbing";
}

TEST(ToucanLeverTest, TheFirstBridgeCallIsSilent) {
    BridgeSounds bridge;
    EXPECT_FALSE(bridge.Call());
    EXPECT_TRUE(bridge.Call());
    EXPECT_TRUE(bridge.Call());
}
