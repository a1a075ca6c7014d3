/*
 * Sends movers along a list of points and checks order, ending, pausing, cycling, reversing and
 * walks with several movers. A test places points and movers, hands the movers to the WayPoint,
 * starts a walk and steps the world while counting finish events. Movers stop near a point rather
 * than on it, so positions are compared with a tolerance. IsFollowing and the finish event belong
 * to the walk as a whole: a stopped walk still counts as followed and reports no finish.
 */
#include "player/movement/WayPoint.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float Speed = 5.0f; // 0.1 units per physics step

class WayPointTest : public ::testing::Test {
protected:
    TestWorld world{0.02f}; // one physics step per frame
    WayPoint& walker = world.Spawn<WayPoint>();
    int finished = 0;
    // The token is held as a member so the count runs through the whole test. It comes last
    // because it needs both the walker and the counter.
    engine::Subscription finishedToken = walker.WayPointFinished.Subscribe([this] { ++finished; });

    // This is the distance at which a point counts as reached. With steps of 0.1 units, the bound
    // of 0.25 used below is 0.15 plus one step.
    void SetUp() override { walker.ratio = 0.15f; }

    Movement& Mover(const std::string& name, engine::Vector3 at) {
        engine::Object& object = world.CreateObject(name);
        // Position, body and speed are set while the object is inactive, so the mover has them
        // from its first active moment.
        object.SetActive(false);
        object.transform.SetPosition(at);
        object.AddComponent<engine::Rigidbody2D>();
        Movement& mover = object.AddComponent<Movement>();
        mover.velocity = Speed;
        object.SetActive(true);
        return mover;
    }
    void Points(const std::vector<engine::Vector3>& positions) {
        // Appends to the walker's list, so the order given here is the order of the walk.
        for (std::size_t i = 0; i < positions.size(); ++i) {
            engine::Object& point = world.CreateObject("Point" + std::to_string(i));
            point.transform.SetPosition(positions[i]);
            walker.waypoints.emplace_back(&point);
        }
    }
    static float PlaneDistance(const Movement& mover, const engine::Object& point) {
        // Depth is left out, so a difference in z does not count as distance from a point.
        const engine::Vector3 d = mover.GetTransform().Position() - point.transform.Position();
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    // Steps until the walk ends (or a limit) and returns each point's closest approach.
    std::vector<float> WalkWatching(const Movement& mover, int maxFrames = 400) {
        // Infinity gives way to the first distance measured. A walk that never starts leaves it in
        // place and fails the upper bounds in the tests.
        std::vector<float> closest(walker.waypoints.size(), std::numeric_limits<float>::infinity());
        // The limit keeps a stuck walk from hanging the test. At 0.1 units a frame, 400 frames
        // allow 40 units, far more than the paths used here.
        for (int frame = 0; frame < maxFrames && walker.IsFollowing(); ++frame) {
            world.Step(0.02f);
            for (std::size_t i = 0; i < closest.size(); ++i)
                closest[i] = std::min(closest[i], PlaneDistance(mover, *walker.waypoints[i]));
        }
        return closest;
    }
};

TEST_F(WayPointTest, WalksEveryPointInOrderThenStopsAndFinishesOnce) {
    Points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    Movement& hero = Mover("Walker", {0, 0, 0});
    walker.SetTarget(hero);
    std::vector<int> order; // the index only ever climbs by one
    walker.FollowPath();
    EXPECT_TRUE(walker.IsFollowing());
    int last = walker.currentWayPoint;
    for (int frame = 0; frame < 400 && walker.IsFollowing(); ++frame) {
        world.Step(0.02f);
        if (walker.currentWayPoint != last) order.push_back(walker.currentWayPoint);
        last = walker.currentWayPoint;
    }
    // The index names the point being walked to. The final 3 equals the number of points and so
    // lies past the last one, which is how a completed walk looks.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(walker.IsFollowing());
    EXPECT_EQ(finished, 1);
    EXPECT_LE(PlaneDistance(hero, *walker.waypoints[2]), 0.15f + 0.1f);
    EXPECT_FALSE(hero.IsMoving());
    world.StepFrames(10);
    EXPECT_EQ(finished, 1);

    walker.FollowPath(); // the index survived: the walk ends in its first step
    EXPECT_EQ(finished, 2);
    // Puts the index back to the start. Without it, another call would end at once like the one
    // above.
    walker.ResetPath();
    walker.FollowPath();
    EXPECT_TRUE(walker.IsFollowing());
}

TEST_F(WayPointTest, NearestStartSkipsThePointsBehind) {
    Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    Movement& hero = Mover("Walker", {2.7f, 0.5f, 0});
    walker.nearestPoint = true;
    walker.SetTarget(hero);
    walker.FollowPath();
    // From (2.7, 0.5) the point at x = 3 is about 0.58 away and the one at x = 2 about 0.86, so
    // the walk starts with index 3.
    EXPECT_EQ(walker.currentWayPoint, 3);
    const std::vector<float> closest = WalkWatching(hero);
    EXPECT_EQ(finished, 1);
    // The skipped points are never approached: the walker starts about 0.86 from point 2 and 1.77
    // from point 1, and moves away from both.
    EXPECT_GT(closest[2], 0.5f);
    EXPECT_GT(closest[1], 1.5f);
    EXPECT_LE(closest[3], 0.25f);
    EXPECT_LE(closest[4], 0.25f);
}

TEST_F(WayPointTest, CallerPausesAtAPointAndResumesWithTheNext) {
    Points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    Movement& hero = Mover("Walker", {0, 0, 0});
    walker.waitInWaitPoint = true;
    walker.SetTarget(hero);
    std::vector<int> reached;
    // The handler is given the index of the next point, so reaching point 0 reports 1. It stops
    // the walk from inside the event.
    engine::Subscription pause = walker.wayPointReachedEvent.Subscribe([&](int next) {
        reached.push_back(next);
        walker.StopPathPath();
    });
    walker.FollowPath();
    // Forty frames would carry him 4 units, past the last point at x = 3, so a single entry shows
    // that the stop held.
    world.StepFrames(40);
    ASSERT_EQ(reached, (std::vector<int>{1}));
    EXPECT_TRUE(walker.IsFollowing()); // a stop is silent
    EXPECT_FLOAT_EQ(hero.Velocity(), 0.0f);
    EXPECT_EQ(finished, 0);
    const float x = hero.GetTransform().Position().x;
    world.StepFrames(10);
    EXPECT_NEAR(hero.GetTransform().Position().x, x, 1e-4f);

    // Stopping set the mover's speed to zero, so the caller must restore it before the walk can go
    // on.
    hero.Velocity(Speed);
    walker.indexToResume = reached.back();
    walker.FollowPath();
    EXPECT_EQ(walker.currentWayPoint, 1);
    // Three more units would reach the last point, so standing near x = 2 means the handler paused
    // him again.
    world.StepFrames(30);
    EXPECT_EQ(reached, (std::vector<int>{1, 2}));
    EXPECT_NEAR(hero.GetTransform().Position().x, 2.0f, 0.25f);
}

TEST_F(WayPointTest, EachMoverOfAMultipleWalkStopsOnePointEarlierThanTheOneBefore) {
    Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    std::vector<Movement*> movers = {&Mover("First", {0, -1, 0}), &Mover("Second", {0, -2, 0}),
                                     &Mover("Third", {0, -3, 0})};
    for (Movement* mover : movers)
        walker.AddTargetMultiple(*mover);
    walker.FollowPathMultiple();
    world.StepFrames(600);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(walker.IsFollowing());
    // Mover k ends at point 4 - k: the first at point 4, the second at 3, the third at 2. Each of
    // them raises the finish event, hence the count of 3.
    for (std::size_t k = 0; k < movers.size(); ++k)
        EXPECT_LE(PlaneDistance(*movers[k], *walker.waypoints[4 - k]), 0.25f) << "mover " << k;
}

TEST_F(WayPointTest, CyclicWalkGoesRoundUntilStopped) {
    Points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    Movement& hero = Mover("Walker", {0, 0, 0});
    walker.isCyclic = true;
    walker.SetTarget(hero);
    walker.FollowPath();
    bool wrapped = false;
    int last = 0;
    for (int frame = 0; frame < 200; ++frame) {
        world.Step(0.02f);
        // The index climbs within a round, so a drop below the last value seen marks the start of
        // a new one.
        wrapped = wrapped || walker.currentWayPoint < last;
        last = walker.currentWayPoint;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(finished, 0);
    walker.StopPathPath();
    EXPECT_TRUE(walker.IsFollowing());
    EXPECT_FLOAT_EQ(hero.Velocity(), 0.0f);
    // The routine count shows that nothing is running any more, which IsFollowing alone would not
    // tell after a stop.
    EXPECT_EQ(walker.RunningRoutineCount(), 0);
}

TEST_F(WayPointTest, NothingToWalkEndsQuietly) {
    walker.FollowPath(); // no points
    EXPECT_FALSE(walker.IsFollowing());
    Points({{1, 0, 0}});
    walker.FollowPath(); // no target
    walker.StopPathPath();
    EXPECT_FALSE(walker.IsFollowing());
    EXPECT_EQ(finished, 0);

    // There is a point now but still no target, so the reversed call is checked by the message it
    // logs.
    walker.FollowReversedPath();
    EXPECT_TRUE(world.log.Contains("Reversed"));
}

TEST_F(WayPointTest, ReversedWalkLeavesTheStoredOrder) {
    Points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Starts beyond the last point, so the reversed walk meets x = 3 first and ends at x = 1, the
    // head of the stored list.
    Movement& hero = Mover("Walker", {3.5f, 0, 0});
    walker.SetTarget(hero);
    const engine::Object* first = walker.waypoints[0].Get();
    walker.FollowReversedPath();
    const std::vector<float> closest = WalkWatching(hero);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(walker.waypoints[0].Get(), first);
    EXPECT_LE(PlaneDistance(hero, *walker.waypoints[0]), 0.25f);
    EXPECT_LE(closest[2], 0.25f);
}

TEST_F(WayPointTest, DestroyedWalkerStopsDrivingItsMover) {
    // The point is 5 units away and five frames cover about half a unit, so the walker is
    // destroyed in the middle of its walk.
    Points({{5, 0, 0}});
    Movement& hero = Mover("Walker", {0, 0, 0});
    walker.SetTarget(hero);
    walker.FollowPath();
    world.StepFrames(5);
    engine::Destroy(walker.GetObject());
    world.StepFrames(5); // the walk's routine must be gone with its owner (ASan)
    SUCCEED();
}

} // namespace
