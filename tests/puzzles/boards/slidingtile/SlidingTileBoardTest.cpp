/*
 * Checks the rules of the sliding board on plain numbers, without a scene: which cells adjoin, how
 * the gap wanders in a shuffle, and what a click does. Tiles and cells share one numbering, so a
 * solved board has tile n on cell n, and the hidden tile, 8 on a board of side 3, stands on the
 * gap. Seeded random numbers make a shuffle repeatable, which lets a second generator with the
 * same seed follow it.
 */
#include "puzzles/boards/slidingtile/SlidingTileBoard.h"
#include "engine/core/Random.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Direction = SlidingTileBoard::Direction;

struct NeighbourCase {
    const char* behaviour;
    int cell;
    Direction direction;
    int expected;
};

class SlidingTileNeighbourTest : public ::testing::TestWithParam<NeighbourCase> {};

} // namespace

TEST_P(SlidingTileNeighbourTest, NeighbourIndexOnAThreeBoard) {
    const NeighbourCase& c = GetParam();
    SlidingTileBoard board(3);
    EXPECT_EQ(board.NeighbourIndex(c.cell, c.direction), c.expected) << c.behaviour;
}

// On side 3 a row step is 3 and a column step is 1, so a sideways step also has to stay in its
// row: 2 + 1 = 3 is on the board but starts the next row.
INSTANTIATE_TEST_SUITE_P(
    Cells, SlidingTileNeighbourTest,
    ::testing::Values(NeighbourCase{"up is the index a side further", 4, Direction::Up, 7},
                      NeighbourCase{"up off the last row is none", 7, Direction::Up, -1},
                      NeighbourCase{"down is the index a side back", 4, Direction::Down, 1},
                      NeighbourCase{"down off the first row is none", 1, Direction::Down, -1},
                      NeighbourCase{"right stays in the row", 4, Direction::Right, 5},
                      NeighbourCase{"right does not wrap to the next row", 2, Direction::Right, -1},
                      NeighbourCase{"left stays in the row", 4, Direction::Left, 3},
                      NeighbourCase{"left does not wrap to the row before", 3, Direction::Left, -1},
                      NeighbourCase{"a cell off the board has no neighbour", 9, Direction::Left, -1}));

TEST(SlidingTileBoardTest, AvailableNeighboursAreListedUpDownRightLeft) {
    SlidingTileBoard board(3);
    EXPECT_EQ(board.AvailableNeighbours(4), (std::vector<int>{7, 1, 5, 3}));
    EXPECT_EQ(board.AvailableNeighbours(8), (std::vector<int>{5, 7}));
}

TEST(SlidingTileBoardTest, ShuffleIsAGapWalkThatNeverStepsStraightBack) {
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        engine::Rng random(seed);
        SlidingTileBoard board(3);
        // Replay the walk on a board of our own through the same draws and check each step.
        engine::Rng replay(seed);
        // The mirror's tiles stay home; it is asked just for neighbours, which depend on the cell
        // alone.
        SlidingTileBoard mirror(3);
        board.Shuffle(random);
        // With previous equal to the gap, the first erase removes nothing and both 5 and 7 are
        // open from cell 8. Later steps still have a choice left, because even a corner has two
        // neighbours.
        int gap = mirror.Hidden(), previous = mirror.Hidden();
        for (int step = 0; step < SlidingTileBoard::ShuffleSteps; ++step) {
            std::vector<int> next = mirror.AvailableNeighbours(gap);
            std::erase(next, previous);
            // One draw a step, over the list without the previous cell. The replay has to ask for
            // the same ranges in the same order as Shuffle, or the two walks part.
            const int picked = next[static_cast<std::size_t>(replay.Range(0, static_cast<int>(next.size())))];
            ASSERT_NE(picked, previous);
            previous = gap;
            gap = picked;
        }
        EXPECT_EQ(board.CellOf(board.Hidden()), gap) << seed;
        EXPECT_EQ(board.Moves(), 0);
    }
}

TEST(SlidingTileBoardTest, AShuffledBoardIsSolvableByWalkingTheGapBack) {
    engine::Rng random(7);
    SlidingTileBoard board(3);
    board.Shuffle(random);
    // Parity: permutation parity of the tiles equals the gap's distance parity from home.
    std::vector<int> order;
    for (int cell = 0; cell < board.Count(); ++cell)
        order.push_back(board.TileAt(cell));
    // A slide swaps one tile with the hidden one, which flips the parity of the inversions, and
    // moves the gap one cell, which flips the parity of its distance. After a single slide of tile
    // 7 the order ends 8, 7: one inversion, distance one.
    int inversions = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            inversions += order[i] > order[j] ? 1 : 0;
    const int gapCell = board.CellOf(board.Hidden());
    const int distance = (2 - gapCell / 3) + (2 - gapCell % 3);
    EXPECT_EQ(inversions % 2, distance % 2);
}

TEST(SlidingTileBoardTest, AClickNextToTheGapSlidesTheTileIntoIt) {
    SlidingTileBoard board(3);
    const auto click = board.ClickTile(7); // left of the gap at cell 8
    EXPECT_TRUE(click.moved);
    EXPECT_FALSE(click.solved);
    EXPECT_EQ(board.CellOf(7), 8);
    EXPECT_EQ(board.CellOf(board.Hidden()), 7);
    EXPECT_EQ(board.Moves(), 1);
}

TEST(SlidingTileBoardTest, AClickFarFromTheGapMovesNothingButCountsAndTests) {
    SlidingTileBoard board(3);
    board.ClickTile(7);
    // Tile 7 was slid first so that the board is unsolved here. This click moves nothing but still
    // adds to Moves, making two.
    const auto click = board.ClickTile(0);
    EXPECT_FALSE(click.moved);
    EXPECT_FALSE(click.solved);
    EXPECT_EQ(board.CellOf(0), 0);
    EXPECT_EQ(board.Moves(), 2);
}

TEST(SlidingTileBoardTest, SlidingTheTileBackSolvesTheBoard) {
    SlidingTileBoard board(3);
    board.ClickTile(5); // down into the gap
    EXPECT_FALSE(board.IsSolved());
    // Tile 5 now stands on cell 8 with the gap at 5, so the same click undoes the first.
    const auto click = board.ClickTile(5);
    EXPECT_TRUE(click.moved);
    EXPECT_TRUE(click.solved);
}

TEST(SlidingTileBoardTest, TheHiddenTileIsNotClickableAndUnknownTilesAreRefused) {
    SlidingTileBoard board(3);
    EXPECT_FALSE(board.ClickTile(board.Hidden()).moved);
    EXPECT_FALSE(board.ClickTile(-1).moved);
    EXPECT_FALSE(board.ClickTile(9).moved);
    // Refused clicks aren't counted, unlike a click on a real tile far from the gap.
    EXPECT_EQ(board.Moves(), 0);
}

TEST(SlidingTileBoardTest, ResetPutsEveryTileHome) {
    engine::Rng random(3);
    SlidingTileBoard board(4);
    board.Shuffle(random);
    board.Reset();
    for (int tile = 0; tile < board.Count(); ++tile)
        EXPECT_EQ(board.CellOf(tile), tile);
}
