/*
 * Checks the maze's step logic on its own: exits are fed to a DuckMaze one by one, and the tests
 * read the result, the step reached, the hint and the state of the door down. A right exit moves
 * one step along the authored order, a wrong one returns to step 0, and a completed maze ignores
 * further exits until it is restarted.
 */
#include "puzzles/rooms/duck/DuckMaze.h"
#include <gtest/gtest.h>
#include <vector>

using Side = SidesDuckPuzzle;

TEST(DuckMazeTest, TheAuthoredExitsLeadOnAndAnyOtherSendsBack) {
    const std::vector<Side> order{Side::RIGHT, Side::RIGHT, Side::UP};
    // Of the steps where these cases end, 0, 1 and 3, the door down is expected only at 1.
    const struct {
        const char* behaviour;
        std::vector<Side> taken;
        DuckMaze::Step last;
        int step;
        bool complete, downDoor;
    } cases[] = {
        {"right, right, up: solved",
         {Side::RIGHT, Side::RIGHT, Side::UP},
         DuckMaze::Step::Advanced,
         3,
         true,
         false},
        {"right, right, left: back to the start",
         {Side::RIGHT, Side::RIGHT, Side::LEFT},
         DuckMaze::Step::Wrong,
         0,
         false,
         false},
        {"a wrong exit at the start", {Side::DOWN}, DuckMaze::Step::Wrong, 0, false, false},
        {"one right: the door down shows", {Side::RIGHT}, DuckMaze::Step::Advanced, 1, false, true},
        {"an exit in the final room changes nothing",
         {Side::RIGHT, Side::RIGHT, Side::UP, Side::LEFT},
         DuckMaze::Step::Solved,
         3,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        DuckMaze maze(order);
        // A placeholder that never reaches the comparison, since each case takes at least one
        // exit.
        DuckMaze::Step last = DuckMaze::Step::Wrong;
        for (Side side : c.taken)
            last = maze.Exit(side);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(maze.CurrentRoom(), c.step);
        EXPECT_EQ(maze.Complete(), c.complete);
        EXPECT_EQ(maze.DownDoorShown(), c.downDoor);
    }
}

TEST(DuckMazeTest, TheHintShowsTheExitThatLeadsOn) {
    DuckMaze maze({Side::LEFT, Side::DOWN});
    EXPECT_EQ(maze.Hint(), Side::LEFT);
    maze.Exit(Side::LEFT);
    EXPECT_EQ(maze.Hint(), Side::DOWN);
    maze.Exit(Side::DOWN);
    // With both steps done there is no next exit, so the hint is empty rather than the last side.
    EXPECT_EQ(maze.Hint(), std::nullopt);
    maze.Restart();
    EXPECT_EQ(maze.Hint(), Side::LEFT) << "a solved maze played again starts at step 0";
}

TEST(DuckMazeTest, TheLiliesEndTheirDriftNearTheExitThatLeadsOn) {
    // The boxes are offsets from the exit's own position: with the right exit at (8, 0), x from 0
    // to 1.5 ends a drift between 8 and 9.5. UP reaches only 0.5 in y where DOWN reaches 1.5.
    const struct {
        Side side;
        float minX, maxX, minY, maxY;
    } cases[] = {
        {Side::LEFT, 0.0f, 1.5f, 0.2f, 0.7f},
        {Side::RIGHT, 0.0f, 1.5f, 0.2f, 0.7f},
        {Side::DOWN, 0.2f, 0.7f, 0.0f, 1.5f},
        {Side::UP, 0.2f, 0.7f, 0.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        const DuckMaze::Box box = DuckMaze::DriftOffset(c.side);
        EXPECT_EQ(box.min, (engine::Vector2{c.minX, c.minY}));
        EXPECT_EQ(box.max, (engine::Vector2{c.maxX, c.maxY}));
    }
}
