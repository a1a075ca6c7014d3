/*
 * Checks the angle arithmetic behind a tube turn without a world or any objects. TargetZ brings an
 * angle into one turn and takes a quarter off, Normalized does the first step alone, and IsRight
 * compares a target with a piece's list of right angles. The tables give one input and its
 * expected result per row.
 */
#include "puzzles/rooms/potion/TubeTurn.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(TubeTurnTest, ATurnGoesAQuarterClockwiseFromTheAngleBroughtIntoOneTurn) {
    struct Case {
        std::string behaviour;
        float current, target;
    };
    // The input is normalized but the result is not: 450 becomes 90 and then 0, whereas 360
    // becomes 0 and then -90, not 270.
    const Case cases[] = {
        {"from the start angle the piece turns to minus a quarter", 0.0f, -90.0f},
        {"from a quarter back to the start", 90.0f, 0.0f},
        {"an angle read as negative is brought into one turn first", -90.0f, 180.0f},
        {"an angle past a whole turn is brought back", 450.0f, 0.0f},
        {"a whole turn reads as the start", 360.0f, -90.0f},
        {"three quarters to a half", 270.0f, 180.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TubeTurn::TargetZ(c.current), c.target, 1e-4f) << c.behaviour;
}

TEST(TubeTurnTest, FourTurnsBringThePieceBackToItsStartAngle) {
    for (float start : {0.0f, 90.0f, 180.0f, 270.0f}) {
        float angle = start;
        for (int turn = 0; turn < 4; ++turn)
            angle = TubeTurn::TargetZ(angle);
        // Starting from 270 the targets are 180, 90, 0 and -90, so the last one has to be
        // normalized before it equals the start.
        EXPECT_NEAR(TubeTurn::Normalized(angle), start, 1e-4f) << "from " << start;
    }
}

TEST(TubeTurnTest, AnAngleIsRightWithinFiveDegreesOfARightAngleTakenAsMagnitudes) {
    struct Case {
        std::string behaviour;
        std::vector<int> right;
        float target;
        bool isRight;
    };
    // The signs are dropped before comparing and the limit is strict: 86 against 90 differs by 4
    // and passes, 85 differs by 5 and fails, and -90 against 90 differs by 0.
    const Case cases[] = {
        {"exactly on the right angle", {90}, 90.0f, true},
        {"four degrees off still counts", {90}, 86.0f, true},
        {"five degrees off does not", {90}, 85.0f, false},
        {"a right angle of 90 also accepts minus 90", {90}, -90.0f, true},
        {"a right angle of minus 90 accepts 90", {-90}, 90.0f, true},
        {"the start angle reached as a quarter back", {0}, 0.0f, true},
        {"any of several right angles", {0, 180}, 180.0f, true},
        {"none of them", {0, 180}, 90.0f, false},
        {"a piece with no right angle is never right", {}, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TubeTurn::IsRight(c.right, c.target), c.isRight) << c.behaviour;
}

TEST(TubeTurnTest, AnAngleThatIsNotANumberReadsAsTheStart) {
    // NaN equals nothing, so this passes only if the value was really replaced by zero.
    EXPECT_EQ(TubeTurn::Normalized(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(TubeTurn::Normalized(std::numeric_limits<float>::infinity()), 0.0f);
}

} // namespace
