/*
 * Checks how objects far from the main camera are switched off and on again. Optimizable
 * components register with a single manager, which on each stepped frame compares their distance
 * from the camera, per axis, with a limit that grows with the camera's orthographic size. Padding
 * and sprite bounds extend an object's reach, so large things stay on longer. The base component
 * deactivates its whole object, while the animator variant stops only the animator.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/BaseOptimizedByDistance.h"
#include "foundation/util/DisableAnimatorOptimizedByDistance.h"
#include "foundation/util/OptimizerByDistanceManager.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using Optimization::BaseOptimizedByDistance;
using Optimization::OptimizerByDistanceManager;

namespace {

class DistanceOptimizerTest : public ::testing::Test {
protected:
    TestWorld world;
    // Created through world and then used to initialize camera, so these three members must keep
    // their order.
    engine::Object& cameraObject = MakeCamera();
    engine::Camera& camera = *cameraObject.GetComponent<engine::Camera>();

    engine::Object& MakeCamera() {
        engine::Object& o = world.CreateObject("Main Camera");
        o.tag = "MainCamera";
        o.AddComponent<engine::Camera>();
        return o;
    }

    template <class T = BaseOptimizedByDistance> T& Optimizable(Vector3 at) {
        engine::Object& o = world.CreateObject("Far thing");
        // The position is set before the component is added, so the component never sees the
        // object at the origin.
        o.transform.SetPosition(at);
        return o.AddComponent<T>();
    }
};

struct GapCase {
    Vector3 position;
    bool expectOn;
};

class DistanceOptimizerGapTest : public DistanceOptimizerTest,
                                 public ::testing::WithParamInterface<GapCase> {};

TEST_P(DistanceOptimizerGapTest, AllowedGapGrowsWithTheCameraZoom) {
    camera.orthographicSize = 12.0f;
    world.Spawn<OptimizerByDistanceManager>();
    BaseOptimizedByDistance& thing = Optimizable(GetParam().position);
    world.StepFrames(1);
    EXPECT_EQ(thing.GetObject().ActiveSelf(), GetParam().expectOn);
    // The flag is the reverse of being active: true while the thing is switched off.
    EXPECT_EQ(thing.isOptimized, !GetParam().expectOn);
}

// At size 12 the limits are 50 across and 40 up, twice those at size 6. The limit itself still
// counts as near: 50 stays on, 50.5 goes off. Axes are judged separately, so (49, 39) stays on
// although its straight-line distance is about 62.6.
INSTANTIATE_TEST_SUITE_P(SizeTwelve, DistanceOptimizerGapTest,
                         ::testing::Values(GapCase{{50, 0, 0}, true}, GapCase{{-50, 0, 0}, true},
                                           GapCase{{50.5f, 0, 0}, false}, GapCase{{0, 40, 0}, true},
                                           GapCase{{0, -40.5f, 0}, false}, GapCase{{49, 39, 0}, true}));

TEST_F(DistanceOptimizerTest, FarObjectComesBackWhenTheCameraApproachesAndPaddingCounts) {
    camera.orthographicSize = 6.0f;
    OptimizerByDistanceManager& manager = world.Spawn<OptimizerByDistanceManager>();
    BaseOptimizedByDistance& thing = Optimizable(Vector3(30, 0, 0));
    BaseOptimizedByDistance& padded = Optimizable(Vector3(30, 0, 0));
    // Both things stand at 30, which is 5 past the horizontal limit of 25; the padding has to
    // cover that difference.
    padded.additionalSizeToAdd = Vector2(12, 0);
    world.StepFrames(1);
    EXPECT_EQ(manager.maxDistance, Vector2(25, 20));
    EXPECT_FALSE(thing.GetObject().ActiveSelf());
    EXPECT_TRUE(padded.GetObject().ActiveSelf());

    // The gap shrinks to 30 - 10 = 20, inside 25. The inactive thing can return only because the
    // manager still holds and measures it.
    cameraObject.transform.SetPosition(Vector3(10, 0, 0));
    world.StepFrames(1);
    EXPECT_TRUE(thing.GetObject().ActiveSelf());
    EXPECT_EQ(manager.optimizables.size(), 2u) << "switching off does not unregister";
}

TEST_F(DistanceOptimizerTest, SpriteBoxIsComputedOnceAndFollowsAMovingObject) {
    camera.orthographicSize = 6.0f;
    world.Spawn<OptimizerByDistanceManager>();
    engine::Object& o = world.CreateObject("Tree");
    // One unit past the limit of 25, so the tree stays on only if half its sprite width is taken
    // off the gap.
    o.transform.SetPosition(Vector3(26, 0, 0));
    engine::Object& leaf = o.CreateChild("Leaf");
    leaf.SetActive(false);
    engine::SpriteRenderer& sprite = leaf.AddComponent<engine::SpriteRenderer>();
    // 400 by 200 pixels make a box of 4 by 2 units, at 100 pixels per unit; half of that is the
    // size to add.
    sprite.sprite = engine::Sprite::Create("leaf", 400, 200);
    BaseOptimizedByDistance& tree = o.AddComponent<BaseOptimizedByDistance>();
    EXPECT_EQ(tree.BoundsSize(), Vector2(4, 2)) << "inactive descendants count";
    EXPECT_EQ(tree.SizeToAdd(), Vector2(2, 1));
    world.StepFrames(1);
    EXPECT_TRUE(o.ActiveSelf()) << "26 - 4 / 2 is within 25";

    o.transform.SetPosition(Vector3(40, 0, 0));
    // Shows that the box is kept from the first computation. A fresh one would be 40 wide and
    // bring the gap to 40 - 20 = 20, keeping the tree on; the kept one gives 40 - 2 = 38, which is
    // off.
    sprite.sprite = engine::Sprite::Create("big", 4000, 200);
    EXPECT_EQ(tree.Position(), Vector2(40, 0));
    world.StepFrames(1);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(tree.BoundsSize(), Vector2(4, 2));
}

TEST_F(DistanceOptimizerTest, WithoutAManagerNothingIsSwitchedOff) {
    BaseOptimizedByDistance& thing = Optimizable(Vector3(500, 0, 0));
    world.StepFrames(2);
    EXPECT_TRUE(thing.GetObject().ActiveSelf());
}

TEST_F(DistanceOptimizerTest, SecondManagerDestroysItsObjectAndDestroyedOptimizableLeaves) {
    OptimizerByDistanceManager& first = world.Spawn<OptimizerByDistanceManager>();
    engine::Object& second = world.CreateObject("Second");
    second.AddComponent<OptimizerByDistanceManager>();
    world.StepFrames(1);
    EXPECT_EQ(OptimizerByDistanceManager::Instance(), &first);
    EXPECT_EQ(world.runtime.Find("Second"), nullptr);

    BaseOptimizedByDistance& thing = Optimizable(Vector3(500, 0, 0));
    // Checked before another frame runs: registration happens when the component is added.
    ASSERT_EQ(first.optimizables.size(), 1u);
    engine::Destroy(thing.GetObject());
    world.StepFrames(1);
    EXPECT_TRUE(first.optimizables.empty());
}

TEST_F(DistanceOptimizerTest, AnimatorVariantOnlyStopsTheAnimator) {
    world.Spawn<OptimizerByDistanceManager>();
    engine::Object& o = world.CreateObject("Bird");
    o.transform.SetPosition(Vector3(300, 0, 0));
    engine::Animator& animator = o.AddComponent<engine::Animator>();
    o.AddComponent<Optimization::DisableAnimatorOptimizedByDistance>();
    world.StepFrames(1);
    // The base component would have deactivated the whole object at this distance.
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FALSE(animator.Enabled());
    o.transform.SetPosition(Vector3::Zero());
    world.StepFrames(1);
    EXPECT_TRUE(animator.Enabled());
}

} // namespace
