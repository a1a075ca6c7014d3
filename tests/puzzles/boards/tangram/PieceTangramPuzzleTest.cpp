/*
 * Covers a tangram piece from two sides. Settle is tested as a plain function from a drop point to
 * a resting point and a flag, while the other tests put pieces on a board object and watch isRight
 * follow their positions as frames pass. Hiding the board sends the pieces home and clears isRight
 * together; if the two came apart, a reopened board would count pieces that aren't in place.
 */
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"
#include "engine/core/Object.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

struct SettleCase {
    const char* behaviour;
    engine::Vector3 dropped;
    engine::Vector3 rests;
    bool isRight;
};

class PieceSettleTest : public ::testing::TestWithParam<SettleCase> {};

constexpr engine::Vector3 Target{1.0f, 1.0f, 0.0f};

} // namespace

TEST_P(PieceSettleTest, ADroppedPieceRestsInsideItsBoxAndSnapsWhenCloseEnough) {
    const SettleCase& c = GetParam();
    // 0.1 is the snap distance and the last argument is half the box's size, so a drop at (6, -9)
    // is clamped to (4, -4). Height goes to 0 as well.
    const PieceTangramPuzzle::Settled settled =
        PieceTangramPuzzle::Settle(c.dropped, Target, 0.1f, {4.0f, 4.0f});
    EXPECT_EQ(settled.isRight, c.isRight) << c.behaviour;
    EXPECT_NEAR(settled.position.x, c.rests.x, 1e-5f) << c.behaviour;
    EXPECT_NEAR(settled.position.y, c.rests.y, 1e-5f) << c.behaviour;
    EXPECT_FLOAT_EQ(settled.position.z, c.rests.z) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PieceSettleTest,
    ::testing::Values(
        SettleCase{"0.09 from its place it snaps onto it", {1.09f, 1.0f, 0}, Target, true},
        SettleCase{"0.1 from its place it stays where it fell", {1.1f, 1.0f, 0}, {1.1f, 1.0f, 0}, false},
        SettleCase{"it cannot leave the box 4 units round the board's middle",
                   {6.0f, -9.0f, 0},
                   {4.0f, -4.0f, 0},
                   false},
        SettleCase{"a piece lifted off the board comes back flat on it",
                   {-2.0f, 3.0f, 2.5f},
                   {-2.0f, 3.0f, 0},
                   false}));

TEST(PieceTangramPuzzleTest, HidingTheBoardSendsEveryPieceBackWhereItStarted) {
    TestWorld world;
    engine::Object& board = world.CreateObject("Board");
    PieceTangramPuzzle* pieces[3] = {};
    const engine::Vector3 starts[3] = {{-3, 2, 0}, {-3, 0, 0}, {-3, -2, 0}};
    for (int i = 0; i < 3; ++i) {
        engine::Object& piece = board.CreateChild("Piece");
        piece.transform.SetLocalPosition(starts[i]);
        pieces[i] = &piece.AddComponent<PieceTangramPuzzle>();
        // The right places lie at x 0, 1 and 2 while the starts are at x -3, so a piece sent home
        // can't be mistaken for one left in place.
        pieces[i]->rightPosition = {static_cast<float>(i), 1.0f, 0.0f};
    }
    // A frame passes before the pieces are moved, so that where they stand now counts as their
    // start.
    world.StepFrames(1);
    // Two in place, one moved somewhere else.
    pieces[0]->GetTransform().SetLocalPosition(pieces[0]->rightPosition);
    pieces[1]->GetTransform().SetLocalPosition(pieces[1]->rightPosition);
    pieces[2]->GetTransform().SetLocalPosition({2.0f, -3.0f, 0.0f});
    world.StepFrames(1);
    ASSERT_TRUE(pieces[0]->isRight);
    ASSERT_TRUE(pieces[1]->isRight);

    board.SetActive(false);
    // Checked without a frame in between: the return happens within SetActive(false), not on a
    // later update.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pieces[i]->GetTransform().LocalPosition(), starts[i]) << i;
    board.SetActive(true);
    world.StepFrames(1);
    EXPECT_FALSE(pieces[0]->isRight) << "a board opened again starts over";
}

TEST(PieceTangramPuzzleTest, APieceSentHomeByAHiddenBoardNoLongerCountsAsInPlace) {
    TestWorld world;
    engine::Object& board = world.CreateObject("Board");
    engine::Object& pieceObject = board.CreateChild("Piece");
    pieceObject.transform.SetLocalPosition({-3, 0, 0});
    PieceTangramPuzzle& piece = pieceObject.AddComponent<PieceTangramPuzzle>();
    piece.rightPosition = {1, 1, 0};
    world.StepFrames(1);
    piece.GetTransform().SetLocalPosition(piece.rightPosition);
    world.StepFrames(1);
    ASSERT_TRUE(piece.isRight);
    board.SetActive(false);
    // Read while the board is still hidden, so the flag has to be cleared by the hiding itself and
    // not by a later frame that finds the piece away from its place.
    EXPECT_FALSE(piece.isRight);
}
