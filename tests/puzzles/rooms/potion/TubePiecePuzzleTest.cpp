/*
 * Drives a single tube piece through taps and simulated time, checking its angle, its busy flag
 * and its verdict on being right. The piece starts at 90 degrees with 0 and 180 as right angles,
 * so one clockwise quarter makes it right and the next makes it wrong again. Angles are read
 * through TubeTurn::Normalized.
 */
#include "puzzles/rooms/potion/TubePiecePuzzle.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/potion/TubeTurn.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// One piece laid across (a quarter turn from standing), right when it stands.
class TubePiecePuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        piece = &world.CreateObject("Tube");
        piece->transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        tube = &piece->AddComponent<TubePiecePuzzle>();
        tube->rightRotation = {0, 180};
        world.StepFrames(1);
    }
    float Angle() const { return TubeTurn::Normalized(piece->transform.LocalEulerAngles().z); }

    TestWorld world{1.0f / 60.0f};
    engine::Object* piece = nullptr;
    TubePiecePuzzle* tube = nullptr;
};

TEST_F(TubePiecePuzzleTest, ATurnGoesAQuarterClockwiseInAQuarterOfASecond) {
    tube->Interact();
    EXPECT_TRUE(tube->IsInteracting());
    // The verdict is set at the tap from the angle the turn aims for, before the piece has moved
    // there.
    EXPECT_TRUE(tube->isInRightRotation);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(tube->IsInteracting());
    // A hair below zero normalizes to nearly 360, so angles above 180 are folded back: 359.995
    // becomes -0.005 and passes.
    EXPECT_NEAR(Angle() > 180.0f ? Angle() - 360.0f : Angle(), 0.0f, 0.01f);
}

TEST_F(TubePiecePuzzleTest, ATapWhileThePieceStillTurnsIsIgnored) {
    tube->Interact();
    world.StepSeconds(0.1f);
    // Had this tap counted, the piece would have gone on past 0.
    tube->Interact();
    world.StepSeconds(0.4f);
    EXPECT_NEAR(Angle() > 180.0f ? Angle() - 360.0f : Angle(), 0.0f, 0.01f);
}

TEST_F(TubePiecePuzzleTest, FourTurnsBringThePieceBackToWhereItLay) {
    for (int turn = 0; turn < 4; ++turn) {
        tube->Interact();
        world.StepSeconds(0.3f);
    }
    // The path is 90, 0, 270, 180 and back to 90, which is not among the right angles.
    EXPECT_NEAR(Angle(), 90.0f, 0.01f);
    EXPECT_FALSE(tube->isInRightRotation);
}

TEST_F(TubePiecePuzzleTest, ClosingTheBoardMidTurnPutsThePieceBackAndItTurnsAgainNextTime) {
    tube->Interact();
    world.StepSeconds(0.1f);
    piece->SetActive(false);
    world.StepFrames(1);
    EXPECT_NEAR(Angle(), 90.0f, 0.01f);
    EXPECT_FALSE(tube->IsInteracting());
    EXPECT_TRUE(tube->isInRightRotation) << "whether the last turn was right stays";
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Angle(), 90.0f, 0.01f) << "the killed turn goes on no more";
    piece->SetActive(true);
    // Accepted only because the cancelled turn cleared the busy state.
    tube->Interact();
    EXPECT_TRUE(tube->IsInteracting());
}

} // namespace
