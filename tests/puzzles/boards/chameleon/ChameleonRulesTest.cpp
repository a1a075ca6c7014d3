/*
 * Checks the board's rules as plain values, with no scene or clock: when a ring's angle counts as
 * right, how turning and scrambling move it, which colour a button stands for, and when both
 * boards are done. Several checks are table-driven, with a row giving the input, the expected
 * result and a text printed on failure. A ring's angle and its right flag are separate, and can
 * disagree after a scramble.
 */
#include "puzzles/boards/chameleon/ChameleonRules.h"
#include <gtest/gtest.h>

namespace {

struct AngleCase {
    const char* behaviour;
    float degrees;
    bool right;
};

class ColorRingAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ColorRingAngleTest, ARingIsRightWhenItsShownAngleTruncatesToZero) {
    EXPECT_EQ(ColorRing::IsRight(GetParam().degrees), GetParam().right) << GetParam().behaviour;
}

// The angle is cut to whole degrees before it is compared with full turns: 360.9 counts as 360 and
// is right, while 359.5 counts as 359 and is wrong, although it lies nearer to a full turn.
INSTANTIATE_TEST_SUITE_P(Angles, ColorRingAngleTest,
                         ::testing::Values(AngleCase{"zero", 0.0f, true},
                                           AngleCase{"a full turn", 360.0f, true},
                                           AngleCase{"two full turns", 720.0f, true},
                                           AngleCase{"under a degree past", 360.9f, true},
                                           AngleCase{"a degree past", 361.0f, false},
                                           AngleCase{"one step", 45.0f, false},
                                           AngleCase{"just short of a full turn", 359.5f, false},
                                           AngleCase{"a quarter turn back", -90.0f, false},
                                           AngleCase{"a full turn back", -360.0f, true}));

TEST(ColorRingTest, EightStepsOfFortyFiveBringARingRoundToRight) {
    ColorRing ring(45);
    // Seven steps reach 315 degrees, wrong at each stop; the eighth reaches 360.
    for (int i = 0; i < 7; ++i) {
        ring.Turn();
        EXPECT_FALSE(ring.Right()) << i;
    }
    ring.Turn();
    EXPECT_TRUE(ring.Right());
    EXPECT_FLOAT_EQ(ring.Angle(), 360.0f) << "the angle is never wrapped";
}

TEST(ColorRingTest, AScrambleThatEndsOnZeroStillCountsWrongUntilTheNextTurn) {
    ColorRing ring(45);
    // 225 plus three steps of 45 is 360, an angle IsRight accepts, yet the scramble leaves the
    // ring marked wrong. The eight turns below go on to 720, the next full turn, where turning
    // marks it right.
    ring.SetAngle(225.0f);
    ring.Scramble(3); // 360
    EXPECT_FLOAT_EQ(ring.Angle(), 360.0f);
    EXPECT_FALSE(ring.Right());
    for (int i = 0; i < 8; ++i)
        ring.Turn();
    EXPECT_TRUE(ring.Right()) << "a full turn of eight steps later";
}

TEST(ColorRingTest, EachScrambleTurnsFurtherFromWhereTheRingStood) {
    ColorRing ring(45);
    ring.Scramble(2);
    ring.Scramble(4);
    // Two steps and four more make six, and 6 x 45 = 270; a second scramble starting from zero
    // would give 180.
    EXPECT_FLOAT_EQ(ring.Angle(), 270.0f);
}

TEST(ColorRingTest, TheScrambleDrawsTwoToFourSteps) {
    EXPECT_EQ(ChameleonRules::ScrambleSteps(0), 2);
    EXPECT_EQ(ChameleonRules::ScrambleSteps(2), 4);
}

using Colour = ChameleonRules::Colour;

// In rows where valid is false the last two fields are fillers, as the test returns before reading
// them.
struct ButtonCase {
    const char* behaviour;
    int button;
    bool check4Pieces;
    bool valid;
    Colour colour;
    bool rechecks;
};

class ChameleonButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ChameleonButtonTest, EachButtonStandsForItsColour) {
    const ButtonCase& c = GetParam();
    Colour colour = Colour::Conbine;
    ASSERT_EQ(ChameleonRules::ButtonColour(c.button, c.check4Pieces, colour), c.valid) << c.behaviour;
    if (!c.valid) return;
    EXPECT_EQ(colour, c.colour) << c.behaviour;
    EXPECT_EQ(ChameleonRules::Rechecks(colour, c.check4Pieces), c.rechecks) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ChameleonButtonTest,
    ::testing::Values(
        ButtonCase{"0 is green", 0, false, true, Colour::Green, true},
        ButtonCase{"1 is red", 1, false, true, Colour::Red, true},
        ButtonCase{"2 is blue", 2, true, true, Colour::Blue, true},
        ButtonCase{"3 only re-checks a three-ring board", 3, false, true, Colour::Conbine, true},
        ButtonCase{"3 turns the purple ring of a four-ring board", 3, true, true, Colour::Purple, true},
        ButtonCase{"a button outside 0 to 3 turns nothing", 4, false, false, Colour::Conbine, false},
        ButtonCase{"nor does a negative one", -1, true, false, Colour::Conbine, false}));

// The table has button 3 give Conbine on a three-ring board, so this pairing is checked by calling
// Rechecks directly.
TEST(ChameleonButtonTest, APurplePressOnAThreeRingBoardChecksNothing) {
    EXPECT_FALSE(ChameleonRules::Rechecks(Colour::Purple, false));
}

struct ProgressCase {
    const char* behaviour;
    std::vector<int> solved;
    bool paid;
};

class ChameleonProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ChameleonProgressTest, TheRewardNeedsBothBoards) {
    ChameleonProgress progress;
    for (int board : GetParam().solved)
        progress.Solved(board);
    EXPECT_EQ(progress.BothDone(), GetParam().paid) << GetParam().behaviour;
}

// Solving board 0 twice stays unpaid, so progress has to remember which boards are done and not
// just count solves.
INSTANTIATE_TEST_SUITE_P(Boards, ChameleonProgressTest,
                         ::testing::Values(ProgressCase{"none", {}, false},
                                           ProgressCase{"board 0 only", {0}, false},
                                           ProgressCase{"board 1 only", {1}, false},
                                           ProgressCase{"board 1 before board 0", {1, 0}, true},
                                           ProgressCase{"board 0 twice", {0, 0}, false}));

} // namespace
