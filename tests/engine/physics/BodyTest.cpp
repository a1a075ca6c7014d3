/*
 * Checks how rigid bodies move in a world advanced one fixed physics step per frame: by velocity,
 * by requested moves, by teleports and through a spring joint. Expected positions mostly follow
 * from speed times time, with 50 steps to the second. Moves asked for through the body take effect
 * at a physics step, while transform writes are seen by overlap queries straight away. The last
 * test runs a fixed scene twice and compares the results bit by bit, then with recorded values.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/support/TestWorld.h"
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

class BodyTest : public ::testing::Test {
protected:
    TestWorld world{kStep};

    // The type is set before the circle of radius 0.25 is added; two such bodies touch when their
    // centres are 0.5 apart.
    Rigidbody2D& MakeBody(const std::string& name, Vector2 at,
                          RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        Object& o = world.CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0.0f});
        Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        o.AddComponent<CircleCollider2D>().radius = 0.25f;
        return rb;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kStep);
    }
    // Gives a name even for null, so a query that hits nothing fails the comparison instead of
    // being dereferenced.
    static std::string NameOf(const Collider2D* c) { return c ? c->GetObject().name : "none"; }
    static Vector2 At(const Rigidbody2D& rb) {
        Vector3 p = rb.GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(BodyTest, VelocityMovesTheObjectAndNothingFalls) {
    Rigidbody2D& rb = MakeBody("Mover", {0.0f, 0.0f});
    Rigidbody2D& idle = MakeBody("Idle", {0.0f, 5.0f});
    rb.SetVelocity({2.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(At(rb).x, 2.0f, 1e-3f);
    EXPECT_NEAR(At(rb).y, 0.0f, 1e-6f);
    EXPECT_EQ(At(idle), (Vector2{0.0f, 5.0f})); // gravity scale 0 by default
}

TEST_F(BodyTest, BodyTypeSwitchesAtRunTime) {
    Rigidbody2D& rb = MakeBody("Ball", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    rb.SetVelocity({1.0f, 0.0f});
    Steps(10);
    EXPECT_NEAR(At(rb).x, 0.2f, 1e-4f);

    rb.SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(rb.Velocity(), Vector2{});
    rb.SetVelocity({5.0f, 0.0f}); // refused by a static body
    Steps(10);
    EXPECT_NEAR(At(rb).x, 0.2f, 1e-4f);

    // Switched and pushed in one go, as a ball released from a rail.
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    rb.SetVelocity({0.0f, 1.0f});
    Steps(10);
    EXPECT_NEAR(At(rb).y, 0.2f, 1e-4f);
}

TEST_F(BodyTest, KinematicBodyIsNotPushedButPushes) {
    Rigidbody2D& pusher = MakeBody("Pusher", {-1.0f, 0.0f}, RigidbodyType2D::Kinematic);
    Rigidbody2D& crate = MakeBody("Crate", {0.0f, 0.0f});
    pusher.SetVelocity({2.0f, 0.0f});
    // 25 steps are 0.5 s, so the pusher covers 1 unit. It meets the crate when it gets to x = -0.5
    // and must drive it to about x = 0.5; the 0.4 leaves room for a slight overlap.
    Steps(25);
    EXPECT_NEAR(At(pusher).x, 0.0f, 1e-3f);
    EXPECT_GT(At(crate).x, 0.4f);
}

TEST_F(BodyTest, MovePositionReachesTheTargetInOneStepAndKeepsVelocity) {
    Rigidbody2D& rb = MakeBody("Block", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    rb.MovePosition({1.0f, 0.5f});
    EXPECT_EQ(At(rb), Vector2{}); // not before the physics step
    Steps(1);
    EXPECT_NEAR(At(rb).x, 1.0f, 1e-4f);
    EXPECT_NEAR(At(rb).y, 0.5f, 1e-4f);
    // No speed may be left from the move: 1 unit in one step of 0.02 s amounts to 50 units a
    // second, which would carry the block far past its target in the next three steps.
    EXPECT_EQ(rb.Velocity(), Vector2{});
    Steps(3);
    EXPECT_NEAR(At(rb).x, 1.0f, 1e-4f);

    rb.MoveRotation(90.0f);
    Steps(1);
    EXPECT_NEAR(rb.Rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(rb.GetTransform().EulerAngles().z, 90.0f, 1e-2f);

    Rigidbody2D& fixed = MakeBody("Static", {5.0f, 0.0f}, RigidbodyType2D::Static);
    fixed.MovePosition({6.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(At(fixed).x, 6.0f, 1e-5f);
}

// Asked for after the frame calls: it lands at the next physics step.
class LateMover final : public Component {
public:
    Vector2 target;
    // Lets the move be asked for once only, since OnLateFrame runs again on the second frame.
    bool moved = false;

protected:
    void OnLateFrame() override {
        if (moved) return;
        GetComponent<Rigidbody2D>()->MovePosition(target);
        moved = true;
    }
};

TEST_F(BodyTest, MovePositionAfterTheFrameCallsLandsAtTheNextStep) {
    Rigidbody2D& rb = MakeBody("Late", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    rb.GetObject().AddComponent<LateMover>().target = {3.0f, 0.0f};
    world.Step(kStep); // the first frame: the move is only asked for after its physics step
    EXPECT_EQ(At(rb), Vector2{});
    world.Step(kStep);
    EXPECT_NEAR(At(rb).x, 3.0f, 1e-4f);
}

// One constraint mask with the position a body thrown at (1, 1) units a second must reach after
// one second: a frozen axis stays at 0.
struct FreezeCase {
    const char* name;
    int constraints;
    Vector2 expected;
};

class FreezeTest : public BodyTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesStayPut) {
    Rigidbody2D& rb = MakeBody("Block", {0.0f, 0.0f});
    rb.SetConstraints(GetParam().constraints);
    // Without drag the spin keeps its 90 degrees a second, and the free cases end at 90 degrees.
    rb.SetAngularDrag(0.0f);
    rb.SetVelocity({1.0f, 1.0f});
    rb.SetAngularVelocity(90.0f);
    Steps(50);
    EXPECT_NEAR(At(rb).x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(At(rb).y, GetParam().expected.y, 1e-3f);
    // A bit test rather than a comparison, so that FreezeAll, which holds this bit along with the
    // others, takes the same branch as FreezeRotation alone.
    if (GetParam().constraints & RigidbodyConstraints2D::FreezeRotation) {
        EXPECT_EQ(rb.Rotation(), 0.0f);
    } else {
        EXPECT_NEAR(rb.Rotation(), 90.0f, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, FreezeTest,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints2D::None, {1.0f, 1.0f}},
                      FreezeCase{"X", RigidbodyConstraints2D::FreezePositionX, {0.0f, 1.0f}},
                      FreezeCase{"Y", RigidbodyConstraints2D::FreezePositionY, {1.0f, 0.0f}},
                      FreezeCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, {1.0f, 1.0f}},
                      FreezeCase{"All", RigidbodyConstraints2D::FreezeAll, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, TeleportMovesBodyAndChildCollidersWhileSimulationKeepsGoing) {
    Rigidbody2D& rb = MakeBody("Hero", {0.0f, 0.0f});
    Object& hand = rb.GetObject().CreateChild("Hand");
    hand.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    hand.AddComponent<BoxCollider2D>().size = {0.2f, 0.2f};
    rb.SetVelocity({1.0f, 0.0f});
    Steps(5);
    // Five steps before and five after the jump give 0.1 each, but the jump overwrites the first,
    // so x ends at 10.1 and the hand, 1 further out, at 11.1.
    rb.GetTransform().SetPosition({10.0f, 10.0f, 0.0f});
    Steps(5);
    EXPECT_NEAR(At(rb).x, 10.1f, 1e-3f);
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-5f); // a teleport keeps the velocity
    // The hero's own circle ends at x = 10.35, so only the hand's box, from 11.0 to 11.2, can be
    // found here.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({11.1f, 10.0f})), "Hand");

    // The hand moved on its own: its collider follows, still on the body.
    hand.transform.SetLocalPosition({0.0f, 2.0f, 0.0f});
    // Asked without a step in between: the query itself must see the new transform.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10.1f, 12.0f})), "Hand");
    EXPECT_EQ(Physics2D::OverlapPoint({10.1f, 12.0f})->AttachedRigidbody(), &rb);
}

TEST_F(BodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody2D& rb = MakeBody("Crate", {0.0f, 0.0f});
    Object& crate = rb.GetObject();
    rb.SetVelocity({1.0f, 0.0f});
    Steps(5);
    world.runtime.Destroy(rb);
    Steps(1); // the body goes at the end of this frame, after its step
    // Read after the frame in which the body was removed, since the body still moves the crate in
    // that frame's step.
    const Vector3 stopped = crate.transform.Position();
    Steps(5);
    EXPECT_EQ(crate.transform.Position(), stopped);
    Collider2D* found = Physics2D::OverlapPoint({stopped.x, stopped.y});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->GetObject(), &crate);
    EXPECT_EQ(found->AttachedRigidbody(), nullptr);
}

TEST_F(BodyTest, SpringJointPullsTowardsItsDistanceAndRigidWithoutFrequency) {
    Rigidbody2D& anchor = MakeBody("Anchor", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D& bob = MakeBody("Bob", {4.0f, 0.0f});
    SpringJoint2D& spring = bob.GetObject().AddComponent<SpringJoint2D>();
    spring.connectedBody = &anchor;
    spring.distance = 1.0f;
    spring.frequency = 2.0f;
    spring.dampingRatio = 1.0f;
    world.StepSeconds(3.0f);
    EXPECT_NEAR(At(bob).x, 1.0f, 0.05f);

    spring.frequency = 0.0f; // tweened down to nothing: a rod
    spring.distance = 2.0f;
    world.StepSeconds(1.0f);
    bob.SetVelocity({5.0f, 0.0f});
    // The push points straight along the rod. Free, the bob would go 1 unit further in these 0.2 s
    // and end 3 away from the anchor.
    Steps(10);
    EXPECT_NEAR(Vector2::Distance(At(bob), {0.0f, 0.0f}), 2.0f, 0.05f);

    // Without a connected body the other end is the world point.
    spring.connectedBody = nullptr;
    spring.connectedAnchor = {0.0f, 5.0f};
    spring.frequency = 3.0f;
    world.StepSeconds(3.0f);
    EXPECT_NEAR(Vector2::Distance(At(bob), {0.0f, 5.0f}), 2.0f, 0.1f);
}

// For RunScene, which is no fixture member; inside the BodyTest tests the static member of the
// same name hides it.
Vector2 At(const Rigidbody2D& rb) {
    Vector3 p = rb.GetTransform().Position();
    return {p.x, p.y};
}

// Pins a short run: boxes thrown into each other and a wall. Two runs give the same bits, and the
// values stay those recorded.
std::vector<Vector2> RunScene() {
    TestWorld w{kStep};
    Object& wall = w.CreateObject("Wall");
    wall.transform.SetPosition({6.0f, 0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>().size = {1.0f, 10.0f};
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 6; ++i) {
        Object& o = w.CreateObject("Box" + std::to_string(i));
        // Three columns and two rows: box 4 starts at (1, 0.7) with velocity (-1, 0) and a spin of
        // 120 degrees a second. Speeds in x fall from 3 to -2, so the boxes run into one another.
        o.transform.SetPosition({static_cast<float>(i % 3), static_cast<float>(i / 3) * 0.7f, 0.0f});
        Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        rb.SetVelocity({3.0f - static_cast<float>(i), 0.5f * static_cast<float>(i % 2)});
        rb.SetAngularVelocity(30.0f * static_cast<float>(i));
        bodies.push_back(&rb);
    }
    for (int i = 0; i < 150; ++i)
        w.Step(kStep);
    std::vector<Vector2> out;
    for (Rigidbody2D* rb : bodies)
        out.push_back(At(*rb));
    return out;
}

TEST(PhysicsDeterminism, SameInputsSamePositions) {
    std::vector<Vector2> a = RunScene();
    std::vector<Vector2> b = RunScene();
    ASSERT_EQ(a.size(), b.size());
    // Compares the raw bits, which is stricter than float equality. The size check above keeps the
    // read inside both arrays.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector2)), 0);
    // Catches a change that alters both runs alike. The small tolerance applies only to this
    // comparison with recorded values.
    const std::vector<Vector2> pinned = {{5.024771f, -0.419777f},  {5.125370f, 1.264613f},
                                         {5.119813f, 0.619549f},   {-2.362555f, 2.224186f},
                                         {-1.715230f, -0.121477f}, {-1.922213f, 2.997286f}};
    ASSERT_EQ(a.size(), pinned.size());
    for (size_t i = 0; i < pinned.size(); ++i) {
        EXPECT_NEAR(a[i].x, pinned[i].x, 1e-4f) << i;
        EXPECT_NEAR(a[i].y, pinned[i].y, 1e-4f) << i;
    }
}

} // namespace
