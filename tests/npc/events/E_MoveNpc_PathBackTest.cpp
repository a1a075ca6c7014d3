/*
 * Walks a villager along three points and checks the stops where he waits for hours of the game
 * clock, the short pauses at other points, and stopping and resuming. He moves while the world
 * steps, whereas the tests strike the hours by hand, so walking and waiting can be driven
 * separately. A stop names a point, counted from one, and the number of hours to wait there.
 */
#include "npc/events/E_MoveNpc_PathBack.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/save/SaveData.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A walker on three points along x, with a path that stops at the points given.
class E_MoveNpc_PathBackTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override { SaveData::current(nullptr); }

    void Build(std::vector<E_MoveNpc_PathBack::pointstoWait> stops) {
        engine::Object& walker = world.CreateObject("Walker");
        // The walker stays inactive until its components have their body, route and stops, so that
        // none of them wakes up half filled. From x -2 at speed 4 it reaches the first point, x 0,
        // after 0.5 s.
        walker.SetActive(false);
        walker.transform.SetPosition({-2.0f, 0.0f, 0.0f});
        engine::Rigidbody2D& body = walker.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        mover = &walker.AddComponent<Movement>();
        mover->rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
        mover->velocity = 4.0f;
        engine::Object& route = world.CreateObject("Route");
        path = &route.AddComponent<WayPoint>();
        path->target = engine::Ref<Movement>(mover);
        for (float x : {0.0f, 3.0f, 6.0f}) {
            engine::Object& point = world.CreateObject("Point");
            point.transform.SetPosition({x, 0.0f, 0.0f});
            path->waypoints.push_back(engine::Ref<engine::Object>(&point));
        }
        walk = &walker.AddComponent<E_MoveNpc_PathBack>();
        walk->path = engine::Ref<WayPoint>(path);
        walk->points = std::move(stops);
        walker.SetActive(true);
    }
    float X() const { return mover->GetTransform().Position().x; }
    // The clock is set before its listeners are called, so a listener that reads the time finds
    // the hour it is being told about.
    void Strike(int hour) {
        rig.clock->SetTime(hour);
        rig.clock->HourChanged.Invoke(hour);
    }

    TestWorld world;
    HourRig rig{world, 10, 0.0f};
    Movement* mover = nullptr;
    WayPoint* path = nullptr;
    E_MoveNpc_PathBack* walk = nullptr;
};

TEST_F(E_MoveNpc_PathBackTest, AStopOfTwoHoursReachedAtHalfPastTenIsLeftAfterTwelveAndASecond) {
    // The first stop is point 1, at x 0, for two hours, which the strikes of 11 and 12 use up.
    // IsWaitingAtStop turns false with the second strike itself, but he stands a little longer:
    // still there after 0.8 s, gone after 1.3 s. The index then names the second entry, the stop
    // at point 3.
    Build({{1, 2}, {3, 0}});
    walk->OnAction();
    world.StepSeconds(1.0f);
    EXPECT_NEAR(X(), 0.0f, 0.2f) << "at the first stop";
    EXPECT_TRUE(walk->IsWaitingAtStop());
    Strike(11);
    world.StepSeconds(3.0f);
    EXPECT_NEAR(X(), 0.0f, 0.2f) << "one hour counted, one to go";
    Strike(12);
    EXPECT_FALSE(walk->IsWaitingAtStop());
    world.StepSeconds(0.8f);
    EXPECT_NEAR(X(), 0.0f, 0.2f) << "the pause before it leaves";
    world.StepSeconds(0.5f);
    EXPECT_GT(X(), 0.3f) << "walking again, at its own speed";
    EXPECT_EQ(walk->pointsCurrentIndex, 1);
}

TEST_F(E_MoveNpc_PathBackTest, APointThatIsNoStopIsOnlyAPauseAndTheWalkGoesOnAtItsSpeed) {
    // The stop is the second point, x 3, so at x 0 he pauses without waiting for an hour. No hour
    // is struck in this test; he has to leave x 0 by himself.
    Build({{2, 5}});
    walk->OnAction();
    world.StepSeconds(0.6f);
    EXPECT_NEAR(X(), 0.0f, 0.2f);
    EXPECT_FALSE(walk->IsWaitingAtStop());
    world.StepSeconds(2.5f);
    EXPECT_NEAR(X(), 3.0f, 0.2f) << "a paused walk that never moves again strands the villager";
    EXPECT_TRUE(walk->IsWaitingAtStop());
}

TEST_F(E_MoveNpc_PathBackTest, NoHourListenerOutlivesTheWalk) {
    Build({{1, 3}});
    walk->OnAction();
    world.StepSeconds(1.0f);
    ASSERT_TRUE(walk->IsWaitingAtStop());
    // Counted while he waits, so the walk's own listener is included and has to be gone after the
    // deactivation. Switching him on again and destroying him must not leave another one behind,
    // even when hours strike afterwards.
    const int before = rig.clock->HourChanged.ListenerCount();
    walk->GetObject().SetActive(false);
    EXPECT_EQ(rig.clock->HourChanged.ListenerCount(), before - 1) << "deactivated";
    walk->GetObject().SetActive(true);
    engine::Destroy(walk->GetObject());
    world.StepFrames(1);
    Strike(11);
    Strike(12);
    EXPECT_EQ(rig.clock->HourChanged.ListenerCount(), before - 1);
}

TEST_F(E_MoveNpc_PathBackTest, AStoppedWalkResumesWhereItStoppedOrFromTheStart) {
    Build({});
    walk->OnAction();
    world.StepSeconds(0.8f); // past the first point: a pause, then on towards the second
    // He is now between x 0 and x 3, and currentWayPoint still holds 0, the point behind him.
    // ResumeCurrentWaypoint therefore goes on to x 3, while Resume turns back to x 0.
    world.StepSeconds(1.4f);
    walk->Stop();
    const float stoppedAt = X();
    EXPECT_EQ(path->currentWayPoint, 0);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    walk->ResumeCurrentWaypoint();
    world.StepSeconds(0.3f);
    EXPECT_GT(X(), stoppedAt) << "on towards the point it was walking to, at its speed";
    walk->Stop();
    walk->Resume();
    world.StepSeconds(0.3f);
    EXPECT_LT(X(), stoppedAt) << "back to the first point";
}

} // namespace
