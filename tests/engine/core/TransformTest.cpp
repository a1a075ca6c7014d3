/*
 * Checks how transforms combine position, rotation and scale from parent to child, how reparenting
 * and mirroring affect the result, and how angles read back from a quaternion.
 */
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
// Compares each axis with a tolerance, because rotation in floats seldom gives exact whole
// numbers.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(TransformTest, WorldPlacementComposesDownTheHierarchy) {
    TestWorld world;
    Object& p = world.CreateObject("P");
    Object& c = p.CreateChild("C");
    p.transform.SetPosition({10, 0, 0});
    p.transform.SetLocalEulerAngles({0, 0, 90});
    p.transform.SetLocalScale({2, 2, 1});
    c.transform.SetLocalPosition({1, 0, 0});
    // (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0), then moved by 10
    // along x.
    ExpectNear(c.transform.Position(), {10, 2, 0});
    c.transform.SetPosition({10, 4, 0});
    // The same steps undone: (0, 4, 0) from the parent, turned back to (4, 0, 0), halved to (2, 0,
    // 0).
    ExpectNear(c.transform.LocalPosition(), {2, 0, 0});
}

TEST(TransformTest, ReparentKeepsOrResetsTheWorldPlacement) {
    TestWorld world;
    Object& a = world.CreateObject("A");
    Object& b = world.CreateObject("B");
    a.transform.SetPosition({5, 5, 0});
    b.transform.SetPosition({1, 2, 0});
    b.transform.SetParent(&a.transform, true);
    ExpectNear(b.transform.Position(), {1, 2, 0});
    // World (1, 2, 0) minus the parent's (5, 5, 0).
    ExpectNear(b.transform.LocalPosition(), {-4, -3, 0});
    // With false the local values are kept and, without a parent, become the world position.
    b.transform.SetParent(nullptr, false);
    ExpectNear(b.transform.Position(), {-4, -3, 0});
    a.transform.SetParent(&a.transform); // onto itself: refused
    EXPECT_EQ(a.transform.Parent(), nullptr);
}

TEST(TransformTest, MirroringByScaleAndByHalfTurnComposes) {
    TestWorld world;
    Object& root = world.CreateObject("Root");
    Object& child = root.CreateChild("Child");
    EXPECT_FALSE(child.transform.IsMirrored());
    root.transform.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(child.transform.IsMirrored());
    // A half turn about y counts as a mirror just as a negative x scale does.
    child.transform.SetLocalEulerAngles({0, 180, 0});
    EXPECT_FALSE(child.transform.IsMirrored()); // two mirrors cancel
    root.transform.SetLocalScale({1, 1, 1});
    EXPECT_TRUE(child.transform.IsMirrored());
    // A mirrored parent moves its children to the other side.
    root.transform.SetLocalScale({-1, 1, 1});
    child.transform.SetLocalEulerAngles({0, 0, 0});
    child.transform.SetLocalPosition({3, 0, 0});
    ExpectNear(child.transform.Position(), {-3, 0, 0});
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
    Quaternion q = Quaternion::Euler(0, 0, -90);
    // -90 is brought into range by adding 360.
    EXPECT_NEAR(q.EulerAngles().z, 270.0f, 1e-3f);
    // Three different angles, so mixed-up axes would show.
    Vector3 e = Quaternion::Euler(30, 45, 60).EulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.y, 45.0f, 1e-3f);
    EXPECT_NEAR(e.z, 60.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, 0, 360).EulerAngles().z, 0.0f, 1e-3f);
}
