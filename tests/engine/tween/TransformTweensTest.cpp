/*
 * Movement, rotation, scale, shake and jump tweens are run on a parent and its child. The parent
 * is moved away from the origin before each test, so local and world positions of the child differ
 * and a mix-up of the two shows. Other tests cover how such tweens end or carry on when they are
 * killed, deactivated, destroyed or run with game time stopped.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The axes are checked one by one with non-fatal checks, so one failure does not hide the others.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    // The child is created from the parent, so the parent has to be declared first.
    Object& parent = world.CreateObject("Parent");
    Object& child = parent.CreateChild("Child");

    void SetUp() override { parent.transform.SetPosition({10.0f, 0.0f, 0.0f}); }
};

TEST_F(TransformTweensTest, LocalAndWorldMovesReachTheirEnds) {
    Tweens::LocalMove(child.transform, {1.0f, 2.0f, 0.0f}, 0.5f);
    world.StepSeconds(0.5f);
    ExpectNear(child.transform.LocalPosition(), {1.0f, 2.0f, 0.0f});
    // The target is now in world space. With the parent at x = 10, a child at the world origin has
    // a local x of 0 - 10 = -10.
    Tweens::Move(child.transform, {0.0f, 0.0f, 0.0f}, 0.5f);
    world.StepSeconds(0.5f);
    ExpectNear(child.transform.Position(), {0.0f, 0.0f, 0.0f});
    ExpectNear(child.transform.LocalPosition(), {-10.0f, 0.0f, 0.0f});
}

// The parent is placed again while the delay is still running, and the offset counts from there: 1
// + 3 = 4. An offset taken when the tween was made would have started from (10, 0, 0).
TEST_F(TransformTweensTest, MoveByIsRelativeToWhereItStarts) {
    Tweens::MoveBy(parent.transform, {0.0f, 3.0f, 0.0f}, 0.3f).SetDelay(0.2f);
    parent.transform.SetPosition({1.0f, 1.0f, 0.0f});
    world.StepSeconds(1.0f);
    ExpectNear(parent.transform.Position(), {1.0f, 4.0f, 0.0f});
}

TEST_F(TransformTweensTest, MoveXLeavesTheOtherAxes) {
    parent.transform.SetPosition({0.0f, 5.0f, -10.0f});
    Tweens::MoveX(parent.transform, 3.0f, 0.5f);
    world.StepSeconds(0.5f);
    ExpectNear(parent.transform.Position(), {3.0f, 5.0f, -10.0f});
}

// From 300 to 30 degrees the short way is +90, so halfway is 345; the long way round would pass
// through 165. DeltaAngle compares the angles on the circle, so 345 and -15 count as equal.
TEST_F(TransformTweensTest, LocalRotateAndScale) {
    child.transform.SetLocalEulerAngles({0.0f, 0.0f, 300.0f});
    Tweens::LocalRotate(child.transform, {0.0f, 0.0f, 30.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalScale(child.transform, 2.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(child.transform.LocalEulerAngles().z, 345.0f), 0.0f, 0.01f);
    ExpectNear(child.transform.LocalScale(), {1.5f, 1.5f, 1.5f});
    world.Step(0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(child.transform.LocalEulerAngles().z, 30.0f), 0.0f, 0.01f);
}

TEST_F(TransformTweensTest, KillByTransformStopsEveryTweenOfIt) {
    Tweens::LocalMove(child.transform, {5.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::LocalScale(child.transform, 0.0f, 1.0f);
    Tweens::LocalScale(parent.transform, 3.0f, 1.0f);
    world.Step(0.3f);
    // Two tweens belong to the child's transform. The parent's is under another address, so it is
    // not counted and still reaches 3.
    EXPECT_EQ(Tweens::Kill(&child.transform), 2);
    const Vector3 held = child.transform.LocalPosition();
    world.StepSeconds(1.0f);
    ExpectNear(child.transform.LocalPosition(), held);
    ExpectNear(parent.transform.LocalScale(), {3.0f, 3.0f, 3.0f});
}

// Only the parent is switched off, which also makes the child inactive in the hierarchy, yet its
// tween has to finish.
TEST_F(TransformTweensTest, KeepsRunningOnAnInactiveObject) {
    Tweens::LocalScale(child.transform, 0.0f, 0.5f);
    parent.SetActive(false);
    world.StepSeconds(0.5f);
    ExpectNear(child.transform.LocalScale(), Vector3::Zero());
}

TEST_F(TransformTweensTest, DestroyedObjectEndsItsTweensSilently) {
    bool completed = false;
    Tween t =
        Tweens::LocalMove(child.transform, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed = true; });
    world.Step(0.2f);
    // The tween is on the child, but the parent is destroyed, so the tween must also end when its
    // object goes along with a parent.
    world.runtime.Destroy(parent);
    world.StepSeconds(2.0f); // under the sanitizers: the setter must never touch the freed transform
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweensTest, PressSquashOnUnscaledTimeWhilePaused) {
    Time::SetTimeScale(0.0f);
    // No tween has been started on this transform yet, so this also covers a kill that finds
    // nothing.
    Tweens::Kill(&parent.transform);
    Tweens::LocalScale(parent.transform, Vector3::One() * 0.75f, 0.15f).SetUpdate(true);
    world.StepSeconds(0.2f);
    ExpectNear(parent.transform.LocalScale(), {0.75f, 0.75f, 0.75f});
}

// Both tweens run at once. The parent goes from (10, 0, 0) to (10, 5, 0), and adding the child's
// local (1, 1, 0) gives (11, 6, 0). A shake that restored a world position would cancel the
// parent's move.
TEST_F(TransformTweensTest, ShakeReturnsToTheLocalStartUnderAMovingParent) {
    child.transform.SetLocalPosition({1.0f, 1.0f, 0.0f});
    Tweens::ShakePosition(child.transform, 0.5f, 0.25f, 10, 90.0f, false, true);
    Tweens::MoveBy(parent.transform, {0.0f, 5.0f, 0.0f}, 0.5f);
    world.StepSeconds(0.6f);
    ExpectNear(child.transform.LocalPosition(), {1.0f, 1.0f, 0.0f});
    ExpectNear(child.transform.Position(), {11.0f, 6.0f, 0.0f});
}

TEST_F(TransformTweensTest, LocalJumpAndKillWithComplete) {
    Tween jump = Tweens::LocalJump(child.transform, {2.0f, -1.0f, 0.0f}, 1.0f, 1, 1.0f);
    bool landed = false;
    jump.OnComplete([&] { landed = true; });
    world.Step(0.5f);
    EXPECT_GT(child.transform.LocalPosition().y, -0.5f); // in the air above the straight line
    // No frame is stepped after this, so the callback and the final position must both come from
    // within the call.
    jump.Kill(true);
    EXPECT_TRUE(landed);
    ExpectNear(child.transform.LocalPosition(), {2.0f, -1.0f, 0.0f});
}

TEST_F(TransformTweensTest, SnappedMoveUsesWholeUnits) {
    Tweens::LocalMove(parent.transform, {10.0f, 0.0f, 0.0f}, 1.0f, true).SetEase(Ease::Linear).OnUpdate([&] {
        const Vector3 p = parent.transform.LocalPosition();
        EXPECT_FLOAT_EQ(p.x, std::round(p.x));
    });
    // The move was made while the parent was at x = 10, so it only has ground to cover if the
    // start is read later. From 0, after 0.33 seconds, the plain value is 3.3, which snaps to 3.
    parent.transform.SetLocalPosition(Vector3::Zero());
    world.Step(0.33f);
    EXPECT_FLOAT_EQ(parent.transform.LocalPosition().x, 3.0f);
}

} // namespace
