/*
 * Checks which step a solved board earns in a room of seven. Solve returns the step for the number
 * of different boards solved so far, so repeats and numbers outside 0 to 6 return Nothing and
 * leave the count alone. The table plays whole runs of solves, and the last test tries one more
 * after SolveAll.
 */
#include "puzzles/boards/tangram/TangramProgress.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Step = TangramProgress::Step;

struct ProgressCase {
    const char* behaviour;
    std::vector<int> solves;
    // One step for each entry in solves, in the same order; a call that earns nothing still adds
    // Step::Nothing.
    std::vector<Step> steps;
    int count;
};

class TangramProgressTest : public ::testing::TestWithParam<ProgressCase> {};

} // namespace

TEST_P(TangramProgressTest, EachSolveEarnsItsStep) {
    const ProgressCase& c = GetParam();
    TangramProgress progress(7);
    std::vector<Step> earned;
    for (int board : c.solves)
        earned.push_back(progress.Solve(board));
    EXPECT_EQ(earned, c.steps) << c.behaviour;
    EXPECT_EQ(progress.Count(), c.count) << c.behaviour;
}

// The step hangs on the count and not on the board's number: solving 0, 0, 1, 1, 2 counts 1, 1, 2,
// 2, 3, so the door opens at the fifth call.
INSTANTIATE_TEST_SUITE_P(
    Solves, TangramProgressTest,
    ::testing::Values(
        ProgressCase{"the third board opens the door, the sixth the extra pedestal, the seventh pays",
                     {0, 1, 2, 3, 4, 5, 6},
                     {Step::Nothing, Step::Nothing, Step::OpenDoor, Step::Nothing, Step::Nothing,
                      Step::ShowExtraPedestal, Step::Reward},
                     7},
        ProgressCase{"one board solved seven times is one solve, and pays nothing",
                     {2, 2, 2, 2, 2, 2, 2},
                     {Step::Nothing, Step::Nothing, Step::Nothing, Step::Nothing, Step::Nothing,
                      Step::Nothing, Step::Nothing},
                     1},
        ProgressCase{"a repeat between new boards does not bring the door forward",
                     {0, 0, 1, 1, 2},
                     {Step::Nothing, Step::Nothing, Step::Nothing, Step::Nothing, Step::OpenDoor},
                     3},
        ProgressCase{"a board the room does not have counts nothing",
                     {-1, 7, 40},
                     {Step::Nothing, Step::Nothing, Step::Nothing},
                     0}));

TEST(TangramProgressRestoreTest, ARestoredRoomShowsEveryBoardSolved) {
    TangramProgress progress(7);
    progress.SolveAll();
    for (int board = 0; board < 7; ++board)
        EXPECT_TRUE(progress.IsSolved(board)) << board;
    // Board 3 already counts as solved, so this is a repeat, and a restored room doesn't pay its
    // reward again.
    EXPECT_EQ(progress.Solve(3), Step::Nothing);
}
