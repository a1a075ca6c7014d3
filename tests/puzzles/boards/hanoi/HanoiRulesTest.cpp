/*
 * Checks the rules of the disk board on plain stacks, with no scene or components. A stack lists
 * the disks of one pillar from the bottom up, and the rules answer which slot a disk takes,
 * whether the stack forces a reset, whether it is solved and how high its go-up collider sits.
 * Each table row pairs a stack with its expected answer and a text shown on failure.
 */
#include "puzzles/boards/hanoi/HanoiRules.h"
#include <gtest/gtest.h>

namespace {

using HanoiRules::DiskType;
using HanoiRules::Stack;
// One-character names let a stack read like a picture: {B, M, _} is big at the bottom, medium on
// it and the top slot free.
constexpr DiskType B = DiskType::Big, M = DiskType::Medium, S = DiskType::Small, _ = DiskType::None;

struct SnapCase {
    const char* behaviour;
    Stack slots;
    // The slot the disk already occupies on this pillar, or -1 if it is in none. A value other
    // than -1 takes priority over the search for a free slot.
    int ownSlot;
    int slot;
};

class HanoiSnapTest : public ::testing::TestWithParam<SnapCase> {};

struct ResetCase {
    const char* behaviour;
    Stack slots;
    bool reset;
};

class HanoiResetTest : public ::testing::TestWithParam<ResetCase> {};

struct SolvedCase {
    const char* behaviour;
    Stack slots;
    bool solved;
};

class HanoiSolvedTest : public ::testing::TestWithParam<SolvedCase> {};

struct HeightCase {
    const char* behaviour;
    Stack slots;
    float height;
};

class HanoiGoUpTest : public ::testing::TestWithParam<HeightCase> {};

} // namespace

TEST_P(HanoiSnapTest, ADiskSnapsIntoTheFirstFreeSlotFromTheBottom) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(HanoiRules::SnapSlot(c.slots, c.ownSlot), c.slot) << c.behaviour;
}

// The search runs from the bottom, so {_, M, _} gives 0 although a disk sits above the gap. A full
// pillar gives -1, which a caller must check before using the result as an index.
INSTANTIATE_TEST_SUITE_P(
    Snaps, HanoiSnapTest,
    ::testing::Values(SnapCase{"an empty pillar takes the disk at the bottom", {_, _, _}, -1, 0},
                      SnapCase{"a disk goes on top of the stack", {B, M, _}, -1, 2},
                      SnapCase{"a disk already in a slot keeps it", {B, M, S}, 1, 1},
                      SnapCase{"a gap below is filled first", {_, M, _}, -1, 0},
                      SnapCase{"a full pillar takes nothing", {B, M, S}, -1, -1}));

TEST_P(HanoiResetTest, ALargerDiskOnASmallerOneResetsTheBoard) {
    const ResetCase& c = GetParam();
    EXPECT_EQ(HanoiRules::NeedsReset(c.slots, -1), c.reset) << c.behaviour;
}

// The highest disk is compared with the one below it, and nothing deeper. In {S, M, S} the top
// pair is small on medium, so there is no reset although medium lies on small further down.
INSTANTIATE_TEST_SUITE_P(
    Resets, HanoiResetTest,
    ::testing::Values(ResetCase{"the medium disk on the small one resets", {S, M, _}, true},
                      ResetCase{"the big disk on the small one resets", {S, B, _}, true},
                      ResetCase{"the big disk on the medium one resets", {M, B, _}, true},
                      ResetCase{"the small disk on the medium one does not", {M, S, _}, false},
                      ResetCase{"the small disk on the big one does not", {B, S, _}, false},
                      ResetCase{"a disk alone at the bottom does not", {S, _, _}, false},
                      ResetCase{"an empty pillar does not", {_, _, _}, false},
                      ResetCase{"only the top two count", {S, M, S}, false}));

TEST(HanoiResetTest, AnEmptyPillarFallsBackToItsLastTop) {
    // The second argument is the top slot remembered from before. With every slot empty there is
    // nothing to compare, so even a remembered top of 2 must not cause a reset.
    EXPECT_FALSE(HanoiRules::NeedsReset({_, _, _}, 2));
}

TEST_P(HanoiSolvedTest, TheControlPillarMustHoldBigMediumSmall) {
    const SolvedCase& c = GetParam();
    EXPECT_EQ(HanoiRules::IsSolved(c.slots), c.solved) << c.behaviour;
}

// All three slots must match in order. The last row has just two slots, and the rule has to answer
// false without reading a third.
INSTANTIATE_TEST_SUITE_P(
    Solves, HanoiSolvedTest,
    ::testing::Values(SolvedCase{"big, medium and small from the bottom solve it", {B, M, S}, true},
                      SolvedCase{"big and small without the medium between do not", {B, S, _}, false},
                      SolvedCase{"two disks are not enough", {B, M, _}, false},
                      SolvedCase{"the wrong order does not", {M, B, S}, false},
                      SolvedCase{"a pillar of fewer than three slots never does", {B, M}, false}));

TEST_P(HanoiGoUpTest, TheGoUpColliderTakesTheHeightOfItsStack) {
    const HeightCase& c = GetParam();
    // Indexed by the number of disks less one: two disks take heights[1], which is 2.0. The
    // separate 0.5 is the height for an empty pillar.
    const float heights[3] = {1.0f, 2.0f, 3.0f};
    EXPECT_FLOAT_EQ(HanoiRules::GoUpHeight(c.slots, 0.5f, heights), c.height) << c.behaviour;
}

// The count starts at the bottom and needs that slot filled, so {_, M, _} gives the low height of
// 0.5 and not the 1.0 of a single disk.
INSTANTIATE_TEST_SUITE_P(
    Heights, HanoiGoUpTest,
    ::testing::Values(HeightCase{"an empty pillar keeps the low height", {_, _, _}, 0.5f},
                      HeightCase{"one disk raises it to the first height", {B, _, _}, 1.0f},
                      HeightCase{"two disks raise it to the second height", {B, M, _}, 2.0f},
                      HeightCase{"three disks raise it to the third height", {B, M, S}, 3.0f},
                      HeightCase{"a disk above an empty bottom slot counts as none", {_, M, _}, 0.5f}));
