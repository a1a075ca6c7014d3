/*
 * Checks, with scripted draws in place of random ones, that a draw equal to the last board is
 * repeated and that a room with a single board still gets an answer.
 */
#include "puzzles/boards/common/PuzzleWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A draw that gives the listed values in turn.
struct ListedDraw {
    std::vector<int> values;
    std::size_t next = 0;
    int operator()(int) { return values[next++ % values.size()]; }
};

} // namespace

TEST(PuzzleWindowTest, RedrawsWhileTheDrawEqualsTheLastBoard) {
    // The three zeros equal the last board, so the fourth draw is the one taken.
    ListedDraw draw{{0, 0, 0, 2}};
    EXPECT_EQ(PuzzleWindow::RedrawUntilDifferent(0, 3, [&](int count) { return draw(count); }), 2);
    EXPECT_EQ(draw.next, 4u);
}

TEST(PuzzleWindowTest, ARoomOfOneBoardDoesNotDrawForEver) {
    EXPECT_EQ(PuzzleWindow::RedrawUntilDifferent(0, 1, [](int) { return 0; }), 0);
}
