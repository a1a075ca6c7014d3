/*
 * Checks the box a pointer may roam in, built from a start position and a limit either in the
 * world or under a parent, with one parameter row per case. Each row gives the expected edges, and
 * a far point is then clamped to show that the box is applied.
 */
#include "puzzles/boards/common/PointerRoam.h"
#include <gtest/gtest.h>

namespace {

struct RoamCase {
    const char* behaviour;
    bool underParent;
    engine::Vector3 start;
    engine::Vector2 limit;
    engine::Vector2 min, max;
};

class PointerRoamTest : public ::testing::TestWithParam<RoamCase> {};

} // namespace

TEST_P(PointerRoamTest, RoamsTheBoxItsStartAndLimitGive) {
    const RoamCase& c = GetParam();
    const PointerRoam roam =
        c.underParent ? PointerRoam::UnderParent(c.start, c.limit) : PointerRoam::InWorld(c.start, c.limit);
    EXPECT_FLOAT_EQ(roam.min.x, c.min.x) << c.behaviour;
    EXPECT_FLOAT_EQ(roam.min.y, c.min.y) << c.behaviour;
    EXPECT_FLOAT_EQ(roam.max.x, c.max.x) << c.behaviour;
    EXPECT_FLOAT_EQ(roam.max.y, c.max.y) << c.behaviour;
    // Whatever the input, a position ends inside the box.
    const engine::Vector3 far = roam.Clamp({1000.0f, -1000.0f, 5.0f});
    // The point overshoots to the right and downward, so one call tests max.x and min.y; z has no
    // limit and passes through unchanged.
    EXPECT_FLOAT_EQ(far.x, c.max.x) << c.behaviour;
    EXPECT_FLOAT_EQ(far.y, c.min.y) << c.behaviour;
    EXPECT_FLOAT_EQ(far.z, 5.0f) << c.behaviour;
}

// In the world the box is start plus or minus limit: 2 ± 1 and 3 ± 0.5. Under a parent it lies
// evenly about 0 and reaches start + limit to each side: 1 + 2 gives -3 to 3, while -3 + 2 = -1 is
// raised to 0, since a negative reach would put min above max.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PointerRoamTest,
    ::testing::Values(RoamCase{"without a parent it stays within its limit of where it starts",
                               false,
                               {2, 3, 0},
                               {1, 0.5f},
                               {1, 2.5f},
                               {3, 3.5f}},
                      RoamCase{"under a board the start offset widens the box on both sides",
                               true,
                               {1, 0, 0},
                               {2, 1},
                               {-3, -1},
                               {3, 1}},
                      RoamCase{"a start on the negative side narrows the box but never turns it inside out",
                               true,
                               {-3, 0, 0},
                               {2, 1},
                               {0, -1},
                               {0, 1}}));
