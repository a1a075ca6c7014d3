/*
 * Checks the dog board's rules as plain functions of their arguments, with no world or objects to
 * set up. Each rule has a case struct, a parameterised fixture and a table, and the test body
 * compares the result with the expected value in the row. The behaviour text is printed on
 * failure, so it should say what the row stands for.
 */
#include "puzzles/boards/dog/DogRules.h"
#include <gtest/gtest.h>

namespace {

using DogRules::Decision;

struct JunctionCase {
    const char* behaviour;
    bool front;
    bool left;
    Decision decision;
};

class DogJunctionTest : public ::testing::TestWithParam<JunctionCase> {};

struct TurnCase {
    const char* behaviour;
    float from;
    bool wraps;
    float target;
};

class DogTurnTest : public ::testing::TestWithParam<TurnCase> {};

struct WallCase {
    const char* behaviour;
    bool hit;
    int layer;
    bool trigger;
    bool blocks;
};

class DogWallTest : public ::testing::TestWithParam<WallCase> {};

} // namespace

TEST_P(DogJunctionTest, TheTokenAsksOnlyWhereTwoWaysAreOpen) {
    const JunctionCase& c = GetParam();
    EXPECT_EQ(DogRules::AtJunction(c.front, c.left), c.decision) << c.behaviour;
}

// The four rows cover both values of both flags, so a change to one outcome fails exactly the row
// that describes it.
INSTANTIATE_TEST_SUITE_P(
    Junctions, DogJunctionTest,
    ::testing::Values(
        JunctionCase{"open ahead and to the left it waits for an arrow", true, true, Decision::Wait},
        JunctionCase{"open ahead only it goes straight on", true, false, Decision::GoStraight},
        JunctionCase{"open to the left only it turns by itself", false, true, Decision::TurnLeft},
        JunctionCase{"closed on both sides the board starts again", false, false, Decision::DeadEnd}));

TEST_P(DogTurnTest, ALeftTurnEndsAQuarterOn) {
    const TurnCase& c = GetParam();
    const DogRules::LeftTurn turn = DogRules::TurnLeftFrom(c.from);
    EXPECT_EQ(turn.wrapToMinusQuarter, c.wraps) << c.behaviour;
    EXPECT_FLOAT_EQ(turn.target, c.target) << c.behaviour;
}

// The target is a quarter more than the start, after the fraction is dropped: 179.6 becomes 179
// and ends at 269. From 270 the turn wraps to -90 and ends at 0, still a quarter; -90 counts as
// 270 and gives the same result.
INSTANTIATE_TEST_SUITE_P(Turns, DogTurnTest,
                         ::testing::Values(TurnCase{"facing 0 it ends at 90", 0.0f, false, 90.0f},
                                           TurnCase{"facing 90 it ends at 180", 90.0f, false, 180.0f},
                                           TurnCase{"facing 270 it ends at 0, from -90", 270.0f, true, 0.0f},
                                           TurnCase{"a fraction of a degree is cut", 179.6f, false, 269.0f},
                                           TurnCase{"an angle read below 0 counts from 360", -90.0f, true,
                                                    0.0f}));

TEST_P(DogWallTest, OnlyASolidWallOnItsLayerBlocks) {
    const WallCase& c = GetParam();
    EXPECT_EQ(DogRules::Blocks(c.hit, c.layer, c.trigger), c.blocks) << c.behaviour;
}

// Each refused row differs from the blocking one in a single argument, so every condition is shown
// to be needed by itself.
INSTANTIATE_TEST_SUITE_P(Walls, DogWallTest,
                         ::testing::Values(WallCase{"a solid wall on layer 11 blocks", true, 11, false, true},
                                           WallCase{"a trigger on layer 11 does not", true, 11, true, false},
                                           WallCase{"a solid collider on another layer does not", true, 0,
                                                    false, false},
                                           WallCase{"nothing hit does not", false, 11, false, false}));
