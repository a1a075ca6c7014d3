/*
 * Checks the bookkeeping of the three boards apart from any scene. Report counts full flasks per
 * board and tells whether the board's done step should run, while SetDone marks a board finished
 * and feeds the questions about the door and the solved room. The tests drive these two halves
 * separately, so a report is not needed before SetDone.
 */
#include "puzzles/rooms/potion/PotionBoards.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(PotionBoardsTest, OnlyTheSixFlasksOfTheBoardsCount) {
    struct Case {
        int puzzle, section;
        bool counts;
    };
    // Board p has places 1 to p, which gives 1 + 2 + 3 = 6 valid pairs.
    const Case cases[] = {
        {1, 1, true},  {2, 1, true},  {2, 2, true},    {3, 1, true},  {3, 2, true},
        {3, 3, true},  {1, 2, false}, {2, 3, false},   {3, 4, false}, {0, 1, false},
        {4, 1, false}, {1, 0, false}, {-1, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PotionBoards::Counts(c.puzzle, c.section), c.counts) << c.puzzle << ", " << c.section;
}

TEST(PotionBoardsTest, ABoardIsDoneAtItsRequiredNumberOfFullFlasks) {
    struct Case {
        std::string behaviour;
        std::vector<std::pair<int, int>> reports;
        std::vector<bool> doneStepRuns; // one per report
    };
    // Only the number of reports per board matters, not which flask sent them: (2, 1) twice
    // reaches the second board's 2. A refused pair such as (1, 2) adds nothing, so the (1, 1)
    // after it is the first to count.
    const Case cases[] = {
        {"the first board wants one flask", {{1, 1}}, {true}},
        {"the second board wants its two flasks", {{2, 1}, {2, 2}}, {false, true}},
        {"the third board wants three", {{3, 1}, {3, 2}, {3, 3}}, {false, false, true}},
        {"a flask outside the boards changes nothing", {{1, 2}, {1, 1}}, {false, true}},
        {"a spare flask after the board was done runs the done step again", {{1, 1}, {1, 1}}, {true, true}},
        {"the same flask twice counts twice", {{2, 1}, {2, 1}}, {false, true}},
    };
    for (const Case& c : cases) {
        // Counts build up inside the object, so each case needs a fresh one.
        PotionBoards boards({1, 2, 3});
        for (std::size_t i = 0; i < c.reports.size(); ++i)
            EXPECT_EQ(boards.Report(c.reports[i].first, c.reports[i].second), c.doneStepRuns[i])
                << c.behaviour << ", report " << i;
    }
}

TEST(PotionBoardsTest, TheDoorToTheThirdOpensAfterTheFirstTwoAndTheRoomIsSolvedAfterAllThree) {
    struct Case {
        std::string behaviour;
        // Boards are numbered from 0 here, while Report takes puzzle numbers from 1.
        std::vector<int> done;
        bool door, solved;
    };
    const Case cases[] = {
        {"nothing done", {}, false, false},
        {"the first alone", {0}, false, false},
        {"the second alone", {1}, false, false},
        {"the first two in either order", {1, 0}, true, false},
        {"all three", {0, 1, 2}, true, true},
        {"the third without the others", {2}, false, false},
        {"a board outside the room is ignored", {0, 1, 3, -1}, true, false},
    };
    for (const Case& c : cases) {
        PotionBoards boards;
        for (int board : c.done)
            boards.SetDone(board);
        EXPECT_EQ(boards.DoorToThirdOpens(), c.door) << c.behaviour;
        EXPECT_EQ(boards.Solved(), c.solved) << c.behaviour;
    }
}

} // namespace
