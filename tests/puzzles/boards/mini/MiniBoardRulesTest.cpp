/*
 * Checks the rules of four small boards without their scenes: a number lock, a board of turning
 * pieces, a button sequence to repeat and a number square. Each test plays a rules object through
 * its public calls and compares the answers and the state it ends in. Random boards take a
 * generator with a fixed seed, which makes every run repeat the same layout. The boards share no
 * state, so their tests can be changed separately.
 */
#include "engine/core/Random.h"
#include "puzzles/boards/mini/MemorySequenceRules.h"
#include "puzzles/boards/mini/NumberLockRules.h"
#include "puzzles/boards/mini/RotationBoardRules.h"
#include "puzzles/boards/mini/SudokuRules.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using LockPress = NumberLockRules::Press;

struct LockCase {
    const char* behaviour;
    std::string code;
    std::vector<std::string> presses;
    // One result for each press, in the same order, so both lists need the same length.
    std::vector<LockPress> results;
    std::string entry;
};

class NumberLockTest : public ::testing::TestWithParam<LockCase> {};

} // namespace

TEST_P(NumberLockTest, EntryGrowsAndIsComparedAtTheCodesLength) {
    const LockCase& c = GetParam();
    NumberLockRules lock(c.code);
    std::vector<LockPress> results;
    for (const std::string& p : c.presses)
        results.push_back(lock.Add(p));
    EXPECT_EQ(results, c.results) << c.behaviour;
    EXPECT_EQ(lock.Entry(), c.entry) << c.behaviour;
}

// The entry is compared at the moment it reaches the code's length. With code 123, pressing 1, 2,
// 4 is wrong at the third press and empties the entry. After a right entry digits go on being
// added up to eight. A code of nine is never compared, because the entry stops one short of it.
INSTANTIATE_TEST_SUITE_P(
    Presses, NumberLockTest,
    ::testing::Values(LockCase{"a wrong entry of the code's length empties at once",
                               "123",
                               {"1", "2", "4"},
                               {LockPress::Appended, LockPress::Appended, LockPress::Wrong},
                               ""},
                      LockCase{"the right entry opens and later digits append up to eight",
                               "123",
                               {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                               {LockPress::Appended, LockPress::Appended, LockPress::Right,
                                LockPress::Appended, LockPress::Appended, LockPress::Appended,
                                LockPress::Appended, LockPress::Appended, LockPress::Ignored},
                               "12345678"},
                      LockCase{"a code longer than eight can never be entered",
                               "123456789",
                               {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                               {LockPress::Appended, LockPress::Appended, LockPress::Appended,
                                LockPress::Appended, LockPress::Appended, LockPress::Appended,
                                LockPress::Appended, LockPress::Appended, LockPress::Ignored},
                               "12345678"}));

namespace {

using Kind = RotationBoardRules::Kind;
using Piece = RotationBoardRules::Piece;

// Builds a piece that can be turned. right holds a 1 for each quarter turn at which the piece is
// correct, so {1, 0, 1, 0} is right at quarters 0 and 2.
Piece Rotatable(std::array<int, 4> right) {
    return Piece{Kind::Rotatable, right, 0, false};
}

} // namespace

TEST(RotationBoardTest, ARotatablePieceNeverStartsAtARightAngle) {
    // Many seeds are tried because a single start could miss the right angles by luck. The first
    // piece may start at quarter 1 or 3, the second at 0, 1 or 2.
    for (std::uint32_t seed = 1; seed < 60; ++seed) {
        engine::Rng random(seed);
        RotationBoardRules board({Rotatable({1, 0, 1, 0}), Rotatable({0, 0, 0, 1})}, 30);
        board.Activate(random);
        for (const Piece& p : board.Pieces()) {
            EXPECT_EQ(p.valuesCorrect[static_cast<std::size_t>(p.quarter)], 0) << seed;
            EXPECT_FALSE(p.correct);
        }
    }
}

TEST(RotationBoardTest, ThirtySecondsShowTwentyNineAtOnceAndLoseAtZero) {
    engine::Rng random(1);
    RotationBoardRules board({Rotatable({1, 0, 0, 0})}, 30);
    board.Activate(random);
    // Activate already takes the first second. After 28 ticks 1 is left, and the 29th tick reaches
    // zero and loses.
    EXPECT_EQ(board.SecondsLeft(), 29);
    for (int i = 0; i < 28; ++i)
        board.Tick();
    EXPECT_EQ(board.SecondsLeft(), 1);
    EXPECT_EQ(board.GetState(), RotationBoardRules::State::Playing);
    board.Tick();
    EXPECT_EQ(board.SecondsLeft(), 0);
    EXPECT_EQ(board.GetState(), RotationBoardRules::State::Lost);
    // A lost board takes no more turns.
    EXPECT_FALSE(board.Turn(0));
}

TEST(RotationBoardTest, TurningEveryPieceRightInOrderWins) {
    engine::Rng random(5);
    RotationBoardRules board({Rotatable({1, 0, 0, 0}), Rotatable({0, 1, 0, 0}), {Kind::Fixed, {}, 0, false}},
                             30);
    board.Activate(random);
    EXPECT_EQ(board.RotatableCount(), 2);
    for (int piece = 0; piece < 2; ++piece) {
        // The starting angle depends on the seed, so the piece is turned until it is right. The
        // assertion also ends the loop if a turn is refused, which would otherwise never finish.
        while (!board.Pieces()[static_cast<std::size_t>(piece)].correct)
            ASSERT_TRUE(board.Turn(piece));
        EXPECT_TRUE(board.CheckAfterTurn(piece)) << piece;
    }
    // The fixed piece at the end needs no turning and does not hold back the win.
    EXPECT_EQ(board.GetState(), RotationBoardRules::State::Won);
}

TEST(RotationBoardTest, APieceBehindAWrongOneDoesNotBounce) {
    engine::Rng random(5);
    RotationBoardRules board({Rotatable({1, 0, 0, 0}), Rotatable({0, 1, 0, 0})}, 30);
    board.Activate(random);
    // Piece 0 still has its wrong starting angle, so piece 1 is right on its own but fails the
    // check, which also looks at what stands before it.
    while (!board.Pieces()[1].correct)
        board.Turn(1);
    EXPECT_FALSE(board.CheckAfterTurn(1));
    EXPECT_EQ(board.GetState(), RotationBoardRules::State::Playing);
}

// The turned piece is the only rotatable one and it is right, yet the board is not won: a piece of
// either other kind in front blocks the check. Where such a piece stands therefore matters, as one
// placed last does no harm.
TEST(RotationBoardTest, APieceBehindAFixedOrDecorationPieceNeitherBouncesNorWins) {
    for (Kind before : {Kind::Fixed, Kind::Decoration}) {
        engine::Rng random(5);
        RotationBoardRules board({{before, {}, 0, false}, Rotatable({0, 1, 0, 0})}, 30);
        board.Activate(random);
        while (!board.Pieces()[1].correct)
            board.Turn(1);
        EXPECT_FALSE(board.CheckAfterTurn(1));
        EXPECT_EQ(board.GetState(), RotationBoardRules::State::Playing);
    }
}

// A piece the content marks right at every angle has no wrong angle to start at: drawing one from
// an empty list would read past it, so the piece starts at its first angle and the fault is logged.
TEST(RotationBoardTest, APieceWithNoWrongAngleStartsAtItsFirstAndIsLogged) {
    // Has to exist before Activate, since its log is where the message is looked for.
    TestWorld world;
    engine::Rng random(5);
    RotationBoardRules board({Rotatable({1, 1, 1, 1})}, 30);
    board.Activate(random);
    EXPECT_EQ(board.Pieces()[0].quarter, 0);
    EXPECT_TRUE(world.log.Contains("no wrong angle"));
}

TEST(RotationBoardTest, FixedPiecesAndPiecesOffTheBoardDoNotTurn) {
    engine::Rng random(5);
    RotationBoardRules board({{Kind::Fixed, {}, 0, false}}, 30);
    board.Activate(random);
    EXPECT_FALSE(board.Turn(0));
    // Indexes past the end or below zero are answered with false and never reach the list of
    // pieces.
    EXPECT_FALSE(board.Turn(3));
    EXPECT_FALSE(board.CheckAfterTurn(-1));
}

namespace {

struct LengthCase {
    int difficulty;
    int length;
};

class MemoryLengthTest : public ::testing::TestWithParam<LengthCase> {};

} // namespace

TEST_P(MemoryLengthTest, SequenceLengthFollowsTheDifficulty) {
    EXPECT_EQ(MemorySequenceRules::SequenceLength(GetParam().difficulty), GetParam().length);
}

// Difficulties 0 and 1 have their own lengths; 2 and the values outside the range, 9 and -1, get
// the longest, 7.
INSTANTIATE_TEST_SUITE_P(Difficulties, MemoryLengthTest,
                         ::testing::Values(LengthCase{0, 3}, LengthCase{1, 5}, LengthCase{2, 7},
                                           LengthCase{9, 7}, LengthCase{-1, 7}));

TEST(MemorySequenceTest, PressingTheSequenceBackWinsEachStageThenTheGame) {
    engine::Rng random(11);
    MemorySequenceRules board(1, 2);
    board.Start();
    for (int stage = 0; stage < 2; ++stage) {
        const std::vector<int> sequence = board.NewStage(random);
        ASSERT_EQ(sequence.size(), 5u);
        // The button is the right one but comes before BeginTurn. It must not count as progress
        // either, as the loop below starts again from the first button.
        EXPECT_EQ(board.Pressed(sequence[0]), MemorySequenceRules::Press::Ignored) << "not yet its turn";
        board.BeginTurn();
        // Stops one short of the end, because the last press gives a different answer: StageWon
        // after the first of the two stages, Victory after the second.
        for (std::size_t i = 0; i + 1 < sequence.size(); ++i)
            EXPECT_EQ(board.Pressed(sequence[i]), MemorySequenceRules::Press::Right);
        EXPECT_EQ(board.Pressed(sequence.back()),
                  stage == 0 ? MemorySequenceRules::Press::StageWon : MemorySequenceRules::Press::Victory);
    }
    EXPECT_EQ(board.GetState(), MemorySequenceRules::State::Won);
}

TEST(MemorySequenceTest, AWrongButtonEndsTheGame) {
    engine::Rng random(11);
    MemorySequenceRules board(0, 3);
    board.Start();
    const std::vector<int> sequence = board.NewStage(random);
    board.BeginTurn();
    // Adding one modulo 4 gives a button that differs from the right one and still lies between 0
    // and 3; 3 becomes 0.
    EXPECT_EQ(board.Pressed((sequence[0] + 1) % 4), MemorySequenceRules::Press::GameOver);
    // Even the right button is ignored once the game is over.
    EXPECT_EQ(board.Pressed(sequence[0]), MemorySequenceRules::Press::Ignored);
}

TEST(MemorySequenceTest, TimeRunningOutLosesTheTurn) {
    engine::Rng random(11);
    MemorySequenceRules board(0, 3);
    board.Start();
    board.NewStage(random);
    board.BeginTurn();
    board.TimeUp();
    EXPECT_EQ(board.GetState(), MemorySequenceRules::State::Lost);
}

TEST(SudokuTest, TheSolutionCompletesTheGivenNumbersWithoutChangingThem) {
    for (int i = 0; i < SudokuRules::Cells; ++i) {
        const int given = SudokuRules::Given()[static_cast<std::size_t>(i)];
        // A cell that is not given holds -1, so there is nothing to compare with the solution.
        if (given == -1) continue;
        EXPECT_EQ(given, SudokuRules::Solution()[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(SudokuTest, ANumberDoesNothingUntilACellIsChosen) {
    SudokuRules square;
    EXPECT_EQ(square.Place(3), SudokuRules::Fill::Ignored);
    EXPECT_FALSE(square.Choose(1)) << "a given cell cannot be chosen";
    EXPECT_FALSE(square.Choose(25));
    // Both refused choices leave no cell selected, so the number still has nowhere to go.
    EXPECT_EQ(square.Place(3), SudokuRules::Fill::Ignored);
}

TEST(SudokuTest, AWrongLastCellIsMarkedAndCorrectingItWins) {
    SudokuRules square;
    std::vector<int> empty;
    for (int i = 0; i < SudokuRules::Cells; ++i)
        if (square.Editable(i)) empty.push_back(i);
    ASSERT_FALSE(empty.empty());
    // Leaves the last empty cell open. The numbers placed here are right, yet the answer stays
    // Incomplete while a cell is empty.
    for (std::size_t k = 0; k + 1 < empty.size(); ++k) {
        ASSERT_TRUE(square.Choose(empty[k]));
        EXPECT_EQ(square.Place(SudokuRules::Solution()[static_cast<std::size_t>(empty[k])]),
                  SudokuRules::Fill::Incomplete);
    }
    const int last = empty.back();
    const int right = SudokuRules::Solution()[static_cast<std::size_t>(last)];
    ASSERT_TRUE(square.Choose(last));
    // Gives another number from 1 to 5 whatever the right one is: 3 becomes 4 and 5 becomes 1.
    // Filling the last cell sets off the comparison, which marks just the wrong cell.
    EXPECT_EQ(square.Place(right % 5 + 1), SudokuRules::Fill::Wrong);
    EXPECT_TRUE(square.Marked(last));
    EXPECT_FALSE(square.Marked(empty.front()));
    // The cell stays chosen after a wrong number, so the correction needs no new Choose.
    EXPECT_EQ(square.Place(right), SudokuRules::Fill::Won);
    EXPECT_FALSE(square.Marked(last));
    EXPECT_TRUE(square.IsWon());
    // A won square is closed to further choices, even of a cell that could be edited before.
    EXPECT_FALSE(square.Choose(last));
}
