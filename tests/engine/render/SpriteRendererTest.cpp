/*
 * Checks what a sprite renderer works out from its place in the hierarchy: whether it appears
 * mirrored, which box it fills in the world, and which sorting group it belongs to. The mirror
 * cases run as one parameterised test over a parent and a child. The bounds tests share one
 * off-centre sprite, so a mistake about the pivot shows in the numbers.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct MirrorCase {
    const char* name;
    float parentScaleX;
    float parentTurnY;
    float childScaleX;
    float childTurnY;
    bool flipX;
    bool mirrored;
};

class SpriteMirrorTest : public ::testing::TestWithParam<MirrorCase> {};

// A negative x scale, a half turn about y and flipX each mirror once, and an odd number of them
// shows mirrored. "three mirrors" has the parent's scale, the parent's turn and the child's scale,
// so it is mirrored; "flip under a turn" has two, which cancel.
TEST_P(SpriteMirrorTest, MirroringComposesDownTheHierarchy) {
    const MirrorCase& c = GetParam();
    TestWorld world;
    Object& parent = world.CreateObject("Parent");
    parent.transform.SetLocalScale({c.parentScaleX, 1, 1});
    parent.transform.SetLocalEulerAngles({0, c.parentTurnY, 0});
    Object& child = parent.CreateChild("Child");
    child.transform.SetLocalScale({c.childScaleX, 1, 1});
    child.transform.SetLocalEulerAngles({0, c.childTurnY, 0});
    SpriteRenderer& r = child.AddComponent<SpriteRenderer>();
    r.flipX = c.flipX;
    EXPECT_EQ(r.IsDrawnMirrored(), c.mirrored) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteMirrorTest,
                         ::testing::Values(MirrorCase{"none", 1, 0, 1, 0, false, false},
                                           MirrorCase{"parent scale", -1, 0, 1, 0, false, true},
                                           MirrorCase{"parent turn", 1, 180, 1, 0, false, true},
                                           MirrorCase{"scale and turn cancel", -1, 0, 1, 180, false, false},
                                           MirrorCase{"two scales cancel", -1, 0, -1, 0, false, false},
                                           MirrorCase{"two turns cancel", 1, 180, 1, 180, false, false},
                                           MirrorCase{"flip alone", 1, 0, 1, 0, true, true},
                                           MirrorCase{"flip under a turn", 1, 180, 1, 0, true, false},
                                           MirrorCase{"three mirrors", -1, 180, -1, 0, false, true}));

class SpriteBoundsTest : public ::testing::Test {
protected:
    TestWorld world;
    SpriteRenderer& r = world.Spawn<SpriteRenderer>();
    // 200 x 100 pixels at 100 a unit is 2 x 1 units; with the pivot a quarter across and at the
    // bottom it spans x from -0.5 to 1.5 and y from 0 to 1.
    void SetUp() override { r.sprite = Sprite::Create("box", 200, 100, 100, {0.25f, 0.0f}); }
};

TEST_F(SpriteBoundsTest, BoundsFollowPivotScaleAndPlace) {
    r.GetTransform().SetPosition({5, 5, 0});
    r.GetTransform().SetLocalScale({2, 2, 1});
    Bounds b = r.WorldBounds();
    // 5 - 0.5 * 2 = 4 and 5 + 1.5 * 2 = 8. Extents are half sizes, so a height of 2 gives 1.
    EXPECT_FLOAT_EQ(b.Min().x, 4.0f);
    EXPECT_FLOAT_EQ(b.Max().x, 8.0f);
    EXPECT_FLOAT_EQ(b.Min().y, 5.0f);
    EXPECT_FLOAT_EQ(b.extents.y, 1.0f);
}

TEST_F(SpriteBoundsTest, FlipMirrorsAboutThePivot) {
    r.flipX = true;
    Bounds b = r.WorldBounds();
    // The span from -0.5 to 1.5 is turned over about the pivot at 0.
    EXPECT_FLOAT_EQ(b.Min().x, -1.5f);
    EXPECT_FLOAT_EQ(b.Max().x, 0.5f);
}

TEST_F(SpriteBoundsTest, SlicedDrawsAtItsSize) {
    r.drawMode = SpriteDrawMode::Sliced;
    // The width must come from this size and not from the sprite's own 2 units.
    r.size = {0.9f * 3, 1.0f};
    EXPECT_NEAR(r.WorldBounds().Size().x, 2.7f, 1e-5f);
}

TEST_F(SpriteBoundsTest, NoSpriteGivesAPointAtTheObject) {
    r.sprite = nullptr;
    r.GetTransform().SetPosition({1, 2, 0});
    EXPECT_EQ(r.WorldBounds().Size(), Vector3{});
    EXPECT_EQ(r.WorldBounds().center, (Vector3{1, 2, 0}));
}

TEST(SortingGroupTest, NearestEnabledGroupSortsTheRenderer) {
    TestWorld world;
    Object& root = world.CreateObject("Root");
    SortingGroup& outer = root.AddComponent<SortingGroup>();
    Object& mid = root.CreateChild("Mid");
    SortingGroup& inner = mid.AddComponent<SortingGroup>();
    SpriteRenderer& r = mid.CreateChild("Leaf").AddComponent<SpriteRenderer>();
    EXPECT_EQ(r.ActiveSortingGroup(), &inner);
    // A disabled group is passed over and the search goes on upwards; with none enabled there is
    // no group.
    inner.SetEnabled(false);
    EXPECT_EQ(r.ActiveSortingGroup(), &outer);
    outer.SetEnabled(false);
    EXPECT_EQ(r.ActiveSortingGroup(), nullptr);
}

} // namespace
