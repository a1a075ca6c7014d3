/*
 * Checks the turaco puzzle's rules as plain values, with no world, objects or frames. Static
 * functions cover the quarter turns, the facing angle and the doors of a restored room, while two
 * small state objects cover a token's flips and the room's progress. Most checks are tables of
 * cases: a struct names the input and the expected result, and its text is printed when a case
 * fails.
 */
#include "puzzles/boards/turaco/TuracoRules.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Direction = Enums::Direction;

struct TurnCase {
    const char* behaviour;
    Direction flying;
    bool clockWise;
    Direction after;
};

class TuracoTurnTest : public ::testing::TestWithParam<TurnCase> {};

// The table below covers all four headings in both directions, and a bird without a heading, which
// must stay without one.
TEST_P(TuracoTurnTest, ATokenTurnsTheBirdAQuarterTurn) {
    const TurnCase& c = GetParam();
    EXPECT_EQ(TuracoRules::Turn(c.flying, c.clockWise), c.after) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TuracoTurnTest,
    ::testing::Values(TurnCase{"clockwise, up goes right", Direction::Up, true, Direction::Right},
                      TurnCase{"clockwise, right goes down", Direction::Right, true, Direction::Down},
                      TurnCase{"clockwise, down goes left", Direction::Down, true, Direction::Left},
                      TurnCase{"clockwise, left goes up", Direction::Left, true, Direction::Up},
                      TurnCase{"counter-clockwise, up goes left", Direction::Up, false, Direction::Left},
                      TurnCase{"counter-clockwise, left goes down", Direction::Left, false, Direction::Down},
                      TurnCase{"counter-clockwise, down goes right", Direction::Down, false,
                               Direction::Right},
                      TurnCase{"counter-clockwise, right goes up", Direction::Right, false, Direction::Up},
                      TurnCase{"a bird with no heading keeps none", Direction::None, true, Direction::None}));

// Opposite tokens cancel out: up turns right on the first, and right turns back up on the second.
TEST(TuracoTurnTest, UpThroughAClockwiseThenACounterClockwiseTokenFliesUpAgain) {
    Direction d = TuracoRules::Turn(Direction::Up, true);
    EXPECT_EQ(d, Direction::Right);
    EXPECT_EQ(TuracoRules::Turn(d, false), Direction::Up);
}

// Left shares the angle 0 with right, so the angle alone does not tell these two apart.
TEST(TuracoTurnTest, TheBirdFacesItsHeading) {
    EXPECT_FLOAT_EQ(TuracoRules::HeadingDegrees(Direction::Up), 90.0f);
    EXPECT_FLOAT_EQ(TuracoRules::HeadingDegrees(Direction::Down), -90.0f);
    EXPECT_FLOAT_EQ(TuracoRules::HeadingDegrees(Direction::Right), 0.0f);
    EXPECT_FLOAT_EQ(TuracoRules::HeadingDegrees(Direction::Left), 0.0f); // mirrored instead
}

// A token begins clockwise and gets one click per entry. For {false, true, true} the first click
// flips it to counter-clockwise and the two made in flight are ignored, so it ends on false.
struct FlipCase {
    const char* behaviour;
    std::vector<bool> clicksWhileFlying; // one click each, true when the bird is in the air
    bool clockWiseAfter;
};

class TuracoTokenTurnTest : public ::testing::TestWithParam<FlipCase> {};

TEST_P(TuracoTokenTurnTest, ClicksFlipTheTurnOnlyWhileTheBirdIsDown) {
    const FlipCase& c = GetParam();
    TuracoTokenTurn turn(true);
    // Flip reports whether the click took effect, so its result must be the opposite of flying on
    // every click, not just in the final state.
    for (bool flying : c.clicksWhileFlying)
        EXPECT_EQ(turn.Flip(flying), !flying) << c.behaviour;
    EXPECT_EQ(turn.ClockWise(), c.clockWiseAfter) << c.behaviour;
    // Reset must go back to the value given to the constructor, after an odd number of flips as
    // well as after an even one.
    turn.Reset();
    EXPECT_TRUE(turn.ClockWise()) << c.behaviour << ": closing gives the scene's turn back";
}

INSTANTIATE_TEST_SUITE_P(
    Flips, TuracoTokenTurnTest,
    ::testing::Values(FlipCase{"one click flips", {false}, false},
                      FlipCase{"two clicks flip back", {false, false}, true},
                      FlipCase{"a click while the bird flies does nothing", {true}, true},
                      FlipCase{"only the clicks on the ground count", {false, true, true}, false}));

// For four boards the solving door is the third, for two boards the first: one less than the
// number of boards.
struct ProgressCase {
    const char* behaviour;
    int boards;
    int doorsBeforeSolved; // doors opened before the room is solved
};

class TuracoProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// As the room has always counted: solved after the door of its second-to-last board.
TEST_P(TuracoProgressTest, TheRoomIsSolvedAfterTheSecondToLastDoor) {
    const ProgressCase& c = GetParam();
    TuracoProgress progress(c.boards);
    int doors = 0;
    bool solved = false;
    // The second condition ends the loop if the room never reports itself solved. With four boards
    // it stops after at most 6 rounds, and the count of doors then fails the test.
    while (!solved && doors < c.boards + 2) {
        // The awaited board's index equals the number of doors opened so far, so before each door
        // that index counts and the one after it does not.
        EXPECT_TRUE(progress.Counts(doors)) << c.behaviour;
        EXPECT_FALSE(progress.Counts(doors + 1)) << c.behaviour << ": a later board does not count";
        // With four boards this returns false, false, true, which leaves doors at 3.
        solved = progress.DoorOpened();
        ++doors;
    }
    EXPECT_EQ(doors, c.doorsBeforeSolved) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(Boards, TuracoProgressTest,
                         ::testing::Values(ProgressCase{"four boards: after the third", 4, 3},
                                           ProgressCase{"two boards: after the first", 2, 1}));

TEST(TuracoProgressTest, ABoardOtherThanTheAwaitedOneDoesNotCount) {
    TuracoProgress progress(4);
    // Asking about a board does not move the progress on: after a later index and a negative one,
    // board 0 is still the awaited one.
    EXPECT_FALSE(progress.Counts(2));
    EXPECT_FALSE(progress.Counts(-1));
    EXPECT_TRUE(progress.Counts(0));
}

struct RestoreCase {
    int doors;
    int opened;
};

class TuracoRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

// The result is the number of doors, limited to three: 4 gives 3, 1 gives 1 and 0 gives 0, so a
// room with few doors is never asked for one it lacks.
TEST_P(TuracoRestoreTest, ASolvedRoomOpensDoorsZeroToTwoAsFarAsItHasThem) {
    EXPECT_EQ(TuracoProgress::DoorsToRestore(GetParam().doors), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Doors, TuracoRestoreTest,
                         ::testing::Values(RestoreCase{4, 3}, RestoreCase{3, 3}, RestoreCase{1, 1},
                                           RestoreCase{0, 0}));

} // namespace
