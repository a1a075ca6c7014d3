/*
 * Checks the pure rules of the gear board without building any scene: the angle a gear turns per
 * press, which slot it meshes with, when its angle counts as right, and how a dropped gear finds a
 * slot and swaps. The parameterised tests each read one row of a case table, whose text is printed
 * when that row fails. Slots and gears are plain indices, and -1 stands for no slot.
 */
#include "puzzles/boards/gears/GearRules.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using GearRules::TypeOfGear;
constexpr TypeOfGear S = TypeOfGear::Small, M = TypeOfGear::Medium, L = TypeOfGear::Large;

struct StepCase {
    const char* behaviour;
    TypeOfGear size;
    // The size of the gear it meshes with. When it equals the gear's own size, the expected step
    // is simply the current one.
    TypeOfGear neighbour;
    float current;
    float step;
};

class GearStepTest : public ::testing::TestWithParam<StepCase> {};

struct RightCase {
    const char* behaviour;
    float angle;
    bool right;
};

class GearRightTest : public ::testing::TestWithParam<RightCase> {};

struct DropCase {
    const char* behaviour;
    // Gear and target are both indices into a row of three, where gear i starts in slot i. The
    // expected row lists the gear held by each slot, so {2, 1, 0} means the outer two have changed
    // places.
    int gear;
    int target;
    std::vector<int> after;
};

class GearDropTest : public ::testing::TestWithParam<DropCase> {};

} // namespace

TEST_P(GearStepTest, AGearsStepIsSetByTheGearItMeshesWith) {
    const StepCase& c = GetParam();
    EXPECT_FLOAT_EQ(GearRules::MeshStep(c.size, c.neighbour, c.current), c.step) << c.behaviour;
}

// The result is the same with the two sizes exchanged for small and medium or medium and large,
// but not for small and large: small turns 54.45 against large, while large turns 59.73 against
// small.
INSTANTIATE_TEST_SUITE_P(
    Steps, GearStepTest,
    ::testing::Values(StepCase{"small against medium", S, M, 45.0f, 49.66f},
                      StepCase{"small against large", S, L, 45.0f, 54.45f},
                      StepCase{"medium against small", M, S, 45.0f, 49.66f},
                      StepCase{"medium against large", M, L, 45.0f, 28.04f},
                      StepCase{"large against small", L, S, 45.0f, 59.73f},
                      StepCase{"large against medium", L, M, 45.0f, 28.04f},
                      StepCase{"a small gear keeps 54.45 beside another small", S, S, 54.45f, 54.45f},
                      StepCase{"a medium beside a medium keeps its step", M, M, 45.0f, 45.0f},
                      StepCase{"a large beside a large keeps its step", L, L, 28.04f, 28.04f}));

TEST(GearNeighbourTest, TheOuterGearsMeshWithTheMiddleAndTheMiddleWithTheFirst) {
    EXPECT_EQ(GearRules::NeighbourSlot(0), 1);
    EXPECT_EQ(GearRules::NeighbourSlot(2), 1);
    EXPECT_EQ(GearRules::NeighbourSlot(1), 0) << "slot 2 is not looked at";
    EXPECT_EQ(GearRules::NeighbourSlot(3), -1);
}

TEST_P(GearRightTest, AGearIsRightWithinItsFirstDegree) {
    const RightCase& c = GetParam();
    EXPECT_EQ(GearRules::IsRight(c.angle), c.right) << c.behaviour;
}

// Whole turns drop out before the comparison, and the range is half open: 360.9 leaves 0.9 and
// passes, 1.0 fails. An angle of -0.3 wraps to 359.7 and fails. The last row gives 1440.14, four
// turns plus 0.14.
INSTANTIATE_TEST_SUITE_P(
    Angles, GearRightTest,
    ::testing::Values(RightCase{"0 is right", 0.0f, true}, RightCase{"a full turn is right", 720.0f, true},
                      RightCase{"0.9 degrees is right", 360.9f, true},
                      RightCase{"1 degree is not", 1.0f, false},
                      RightCase{"just below 0 is 359.x and not right", -0.3f, false},
                      RightCase{"minus a full turn is right", -360.0f, true},
                      RightCase{"a step short is not", 315.0f, false},
                      RightCase{"29 medium steps land within the degree", 29 * 49.66f, true}));

TEST_P(GearDropTest, ADroppedGearTakesTheNearestSlotAndSwaps) {
    const DropCase& c = GetParam();
    std::vector<GearRules::Slot> slots = {{0, false}, {1, false}, {2, false}};
    // Lift comes before Drop, as in play. Whatever the target, no slot may remain marked empty
    // afterwards, even when the target is outside the row.
    GearRules::Lift(slots, c.gear);
    GearRules::Drop(slots, c.gear, c.target);
    std::vector<int> after;
    for (const GearRules::Slot& slot : slots) {
        after.push_back(slot.gear);
        EXPECT_FALSE(slot.isEmpty) << c.behaviour;
    }
    EXPECT_EQ(after, c.after) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(Drops, GearDropTest,
                         ::testing::Values(DropCase{"back near its own slot it returns", 1, 1, {0, 1, 2}},
                                           DropCase{"near another gear's slot the two swap", 0, 2, {2, 1, 0}},
                                           DropCase{"the middle with the first", 1, 0, {1, 0, 2}},
                                           DropCase{
                                               "a slot the row lacks changes nothing", 0, 5, {0, 1, 2}}));

TEST(GearNearestTest, TheFirstOfEquallyNearSlotsWins) {
    const std::vector<engine::Vector3> slots = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    // Slots 0 and 1 are both one unit away, so the lower index wins. In the next check slot 2 is
    // about 0.78 away and slot 1 about 1.49.
    EXPECT_EQ(GearRules::NearestSlot(slots, {1, 0, 0}), 0);
    EXPECT_EQ(GearRules::NearestSlot(slots, {3.4f, 0.5f, 0}), 2);
    EXPECT_EQ(GearRules::NearestSlot({}, {0, 0, 0}), -1);
}
