/*
 * Drops balls and slides crates on a wide floor, stepping the world by hand, and checks the speeds
 * and heights that friction and bounciness lead to. Each test makes the floor first, then an
 * object with a body, writes a whole material to a collider and reads the body or its position
 * after a number of steps. Some materials are set before the first step and some while the two
 * already touch, so both a new contact and a standing one are covered.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

// Friction and bounciness set on colliders reach the simulation, when built and when changed later.

namespace {

constexpr float kStep = 0.02f;

class PhysicsMaterialTest : public ::testing::Test {
protected:
    TestWorld world{kStep};

    // A wide floor whose top is at y = 0.
    BoxCollider2D& MakeFloor() {
        // The centre lies half the height of 1 below zero, so the top is at -0.5 + 0.5 = 0. The
        // start heights in the tests count on this.
        Object& floor = world.CreateObject("Floor");
        floor.transform.SetPosition({0.0f, -0.5f, 0.0f});
        BoxCollider2D& box = floor.AddComponent<BoxCollider2D>();
        box.size = {200.0f, 1.0f};
        return box;
    }
    // The collider is what comes back; callers reach the body through GetComponent.
    template <class C> C& MakeFalling(const std::string& name, Vector2 at) {
        Object& o = world.CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<Rigidbody2D>().SetGravityScale(1.0f);
        return o.AddComponent<C>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kStep);
    }
};

struct BounceCase {
    float bounciness;
    float lowestPeak; // of the first rebound, for a ball dropped from 2 units above the floor
    float highestPeak;
};

class BounceTest : public PhysicsMaterialTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, BallReboundsAsItsBouncinessSays) {
    MakeFloor();
    // With a radius of 0.5 the centre at 2.5 puts the lowest point 2 units above the floor.
    CircleCollider2D& ball = MakeFalling<CircleCollider2D>("Ball", {0.0f, 2.5f});
    // A material is written as a pair, so the half that is not under test is read back and passed
    // on as it was.
    ball.material = {ball.material.Get().friction, GetParam().bounciness};
    Rigidbody2D& body = *ball.GetComponent<Rigidbody2D>();
    bool landed = false; // the fall has turned into a rise, or come to rest
    float peak = 0.0f;
    // 150 steps are 3 seconds; the fall takes about 0.64 and a full rebound up and down about
    // 1.28.
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        const float rise = body.Velocity().y;
        // One step of gravity already makes the speed about -0.2, so the start from rest is not
        // taken for a landing.
        if (!landed) {
            landed = rise >= 0.0f;
            continue;
        }
        // The margin lets the small movements of a ball at rest go by.
        if (rise < -0.5f) break;                                        // falling again
        peak = std::max(peak, ball.GetTransform().Position().y - 0.5f); // the ball's lowest point
    }
    ASSERT_TRUE(landed);
    EXPECT_GE(peak, GetParam().lowestPeak);
    EXPECT_LE(peak, GetParam().highestPeak);
}

// The rebound speed is scaled by the bounciness and the height by its square: 0.5 gives 0.25 * 2 =
// 0.5 units, and 1 gives back the full 2.
INSTANTIATE_TEST_SUITE_P(Bounciness, BounceTest,
                         ::testing::Values(BounceCase{0.0f, 0.0f, 0.05f}, BounceCase{0.5f, 0.35f, 0.65f},
                                           BounceCase{1.0f, 1.7f, 2.1f}));

struct SlideCase {
    const char* name;
    float crateFriction;
    float floorFriction;
    bool keepsSliding;
};

class SlideTest : public PhysicsMaterialTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, CrateSlidesOrStopsAsTheFrictionsMix) {
    BoxCollider2D& floor = MakeFloor();
    floor.material = {GetParam().floorFriction, floor.material.Get().bounciness};
    BoxCollider2D& crate = MakeFalling<BoxCollider2D>("Crate", {0.0f, 0.5f});
    crate.material = {GetParam().crateFriction, crate.material.Get().bounciness};
    crate.GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    // 100 steps are 2 seconds. A crate that keeps its 5 units a second moves 10 units, well within
    // the floor's 100 to each side.
    Steps(100);
    const float speed = crate.GetComponent<Rigidbody2D>()->Velocity().x;
    if (GetParam().keepsSliding) {
        EXPECT_NEAR(speed, 5.0f, 0.05f);
    } else {
        EXPECT_NEAR(speed, 0.0f, 0.05f);
    }
}

// A zero on either side must cancel the other side, which a sum or a maximum would not do. To stop
// within 2 seconds the mix must reach about 0.25, so 0.4 with 0.4 may not come out as the product
// 0.16.
INSTANTIATE_TEST_SUITE_P(Frictions, SlideTest,
                         ::testing::Values(SlideCase{"NoneOnTheCrate", 0.0f, 0.4f, true},
                                           SlideCase{"NoneOnTheFloor", 1.0f, 0.0f, true},
                                           SlideCase{"Both", 1.0f, 0.4f, false},
                                           SlideCase{"Default", 0.4f, 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsMaterialTest, FrictionChangedDuringAContactTakesHoldAtOnce) {
    BoxCollider2D& floor = MakeFloor();
    BoxCollider2D& crate = MakeFalling<BoxCollider2D>("Crate", {0.0f, 0.5f});
    crate.material = {0.0f, crate.material.Get().bounciness};
    Rigidbody2D& body = *crate.GetComponent<Rigidbody2D>();
    body.SetVelocity({5.0f, 0.0f});
    Steps(25);
    EXPECT_NEAR(body.Velocity().x, 5.0f, 0.05f); // sliding on the same contact all along

    // The contact exists by now, so a friction read just once, when it was made, would still be 0
    // and the crate would slide on.
    crate.material = {1.0f, crate.material.Get().bounciness};
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 0.05f);

    // The floor's side of the same contact: nothing left to hold the crate.
    floor.material = {0.0f, floor.material.Get().bounciness};
    // The crate has come to rest, so it needs a new speed to show that the floor's 0 outweighs the
    // crate's 1.
    body.SetVelocity({3.0f, 0.0f});
    Steps(25);
    EXPECT_NEAR(body.Velocity().x, 3.0f, 0.05f);
}

TEST_F(PhysicsMaterialTest, BouncinessChangedBetweenBouncesTakesHold) {
    MakeFloor();
    CircleCollider2D& ball = MakeFalling<CircleCollider2D>("Ball", {0.0f, 0.5f});
    Steps(25); // resting on the floor, the contact made
    ball.material = {ball.material.Get().friction, 1.0f};
    // Pushed down while it already touches the floor, the ball turns back on the standing contact,
    // which must know the new bounciness.
    ball.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -5.0f});
    float peak = 0.0f;
    // The rise lasts about 0.51 seconds, and 60 steps cover 1.2, so the top is within the loop.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        peak = std::max(peak, ball.GetTransform().Position().y - 0.5f);
    }
    EXPECT_GT(peak, 0.8f); // 5 units a second thrown back up reaches about 1.27
}

} // namespace
