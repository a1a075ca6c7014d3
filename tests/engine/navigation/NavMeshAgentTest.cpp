/*
 * Runs NavMeshAgent in a small simulated world and checks where it stands, what it reports and in
 * which frame. The tests give a destination, step the world and compare the result with speed
 * times time, at 60 frames a second. Walker sits on the agent's own object and records the end of
 * a walk from a routine, while Sender gives a destination from one chosen pass of the frame to pin
 * down when the path is computed. The fixture lays the ground before each test, so an agent placed
 * within it is on the mesh from the start.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/engine/navigation/NavGeometry.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sends the agent the way the villagers do: released, path reset, destination set, and a watcher
// that counts the walk as ended once the path is computed, the remaining distance is within the
// stopping distance and the agent has no path or stands still; the end is reported one frame
// after it is seen. A new walk replaces the watcher of the one before.
class Walker final : public Component {
public:
    NavMeshAgent* agent = nullptr;
    int refused = 0;
    std::vector<int> endedFrames; // frame counts at which a walk was reported ended
    std::vector<Vector3> endedAt;
    std::function<void()> inNextFrame; // run from this component's next frame call

    void WalkTo(Vector3 target) {
        // Returning here leaves the agent untouched and the watcher of an earlier walk running,
        // since both are only replaced further down.
        if (!agent->isOnNavMesh()) {
            ++refused;
            return;
        }
        agent->isStopped = false;
        // The path is dropped before the new destination is set, so when SetDestination refuses,
        // no old path is left for the agent to follow.
        agent->ResetPath();
        agent->SetDestination(target);
        StopAllRoutines();
        StartRoutine(Watch());
    }
    // Stops where it is without dropping the walk.
    void Stop() {
        // The watcher goes on running. An agent halted on the way still has more than the stopping
        // distance to go, so standing still isn't taken for the end of the walk.
        if (agent->hasPath()) agent->isStopped = true;
        agent->SetVelocity({});
    }

protected:
    void OnFrame() override {
        if (!inNextFrame) return;
        // The callback is moved out and the member cleared before the call, so the callback can
        // set a new inNextFrame without losing it. The explicit nullptr is needed because a
        // moved-from std::function isn't sure to be empty.
        auto run = std::move(inNextFrame);
        inNextFrame = nullptr;
        run();
    }

private:
    // Looks at the agent once a frame and returns after its report, so one walk adds at most one
    // entry to each list. An end seen in frame n is recorded in frame n + 1 by way of endSeen.
    Routine Watch() {
        bool endSeen = false;
        for (;;) {
            if (endSeen) {
                endedFrames.push_back(GetRuntime().GetTime().frameCount);
                endedAt.push_back(GetTransform().Position());
                co_return;
            }
            // Without the pending test a walk could end before its path exists. Being within the
            // stopping distance is not enough while a path is held: the agent must also have come
            // to rest.
            if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
                (!agent->hasPath() || agent->velocity() == Vector3{}))
                endSeen = true;
            co_await NextFrame{};
        }
    }
};

class NavMeshAgentTest : public ::testing::Test {
protected:
    TestWorld world;
    NavMeshSurface* ground = nullptr;

    void SetUp() override {
        Object& o = world.CreateObject("Ground");
        ground = &o.AddComponent<NavMeshSurface>();
        ground->AddRectangle({0.0f, 0.0f}, {20.0f, 12.0f}); // x -10..10, y -6..6; walkable to ±5.75 in y
    }

    NavMeshAgent& MakeAgent(Vector3 at, float speed = 4.0f) {
        Object& o = world.CreateObject("Agent");
        // The object is placed before the agent is added, so the agent starts at this spot instead
        // of having its object moved from under it.
        o.transform.SetPosition(at);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = speed;
        // Both are off so that walking doesn't turn the object; the rotation test switches
        // updateRotation back on for one agent.
        agent.updateRotation = false;
        agent.updateUpAxis = false;
        return agent;
    }

    Walker& MakeWalker(NavMeshAgent& agent) {
        auto& walker = agent.GetObject().AddComponent<Walker>();
        walker.agent = &agent;
        return walker;
    }

    int Frame() { return world.runtime.GetTime().frameCount; }
    Vector3 Where(NavMeshAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAndKeepsItsZ) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, 5.0f});
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 0.0f}));
    world.StepFrames(1);
    // One frame at speed 4 covers 4 / 60, about 0.067. The velocity is already 4 after that frame,
    // so at the default acceleration no ramp shows.
    EXPECT_NEAR(Where(agent).x, -8.0f + 4.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(agent.velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(agent.remainingDistance(), 16.0f - 4.0f / 60.0f, 1e-3f);
    // The 16 units take 4 seconds, which leaves half a second to settle. The destination has z 0,
    // yet the object must keep its 5.
    world.StepSeconds(4.5f);
    EXPECT_NEAR(Where(agent).x, 8.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Where(agent).z, 5.0f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.velocity(), Vector3{});
}

// Sets a destination from one pass of the frame, once.
class Sender final : public Component {
public:
    enum class Pass { PhysicsStep, Frame, LateFrame };
    NavMeshAgent* agent = nullptr;
    Pass pass = Pass::Frame;
    bool sent = false;
    bool pendingAtCall = false;
    float remainingAtCall = 0.0f;

protected:
    void OnPhysicsStep() override { Send(Pass::PhysicsStep); }
    void OnFrame() override { Send(Pass::Frame); }
    void OnLateFrame() override { Send(Pass::LateFrame); }

private:
    // Each pass calls this, but only the chosen one gets through, and only once. The agent is read
    // straight after the call, in the same pass, because a later look could already find the path
    // computed.
    void Send(Pass now) {
        if (sent || now != pass) return;
        sent = true;
        agent->SetDestination({0.0f, 0.0f, 0.0f});
        pendingAtCall = agent->pathPending();
        remainingAtCall = agent->remainingDistance();
    }
};

struct SendCase {
    const char* name;
    Sender::Pass pass;
    int framesUntilWalked; // frames stepped before the path is computed and the first move made
};

// WithParamInterface is added to the existing fixture, which already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class NavMeshAgentTimingTest : public NavMeshAgentTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(NavMeshAgentTimingTest, ThePathIsPendingUntilTheNavigationStepAfterTheFrameCalls) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    auto& sender = agent.GetObject().AddComponent<Sender>();
    sender.agent = &agent;
    sender.pass = GetParam().pass;
    // With a fixed step as long as a frame, OnPhysicsStep is sure to have its turn in the first
    // frame; a longer step could leave a frame without one.
    world.runtime.GetTime().fixedDeltaTime = 1.0f / 60.0f; // one physics step in every frame
    // Runs only for cases that need more than one frame. For LateFrame it steps once and finds the
    // request sent, the path still pending and the agent unmoved.
    for (int i = 1; i < GetParam().framesUntilWalked; ++i) {
        world.StepFrames(1);
        ASSERT_TRUE(sender.sent);
        EXPECT_TRUE(agent.pathPending());
        EXPECT_EQ(Where(agent).x, -8.0f);
    }
    world.StepFrames(1);
    ASSERT_TRUE(sender.sent);
    EXPECT_TRUE(sender.pendingAtCall);
    // While the path is pending the remaining distance reads as infinity, so code that only
    // compares it with a stopping distance doesn't take the walk for finished.
    EXPECT_EQ(sender.remainingAtCall, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 8.0f - 4.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(Where(agent).x, -8.0f + 4.0f / 60.0f, 1e-4f);
}

// The navigation step falls between the frame calls and the late frame calls. A request from the
// first two passes is served in the same frame, one from LateFrame has to wait for the next, hence
// the 2.
INSTANTIATE_TEST_SUITE_P(Passes, NavMeshAgentTimingTest,
                         ::testing::Values(SendCase{"PhysicsStep", Sender::Pass::PhysicsStep, 1},
                                           SendCase{"Frame", Sender::Pass::Frame, 1},
                                           SendCase{"LateFrame", Sender::Pass::LateFrame, 2}),
                         [](const ::testing::TestParamInfo<SendCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(NavMeshAgentTest, TheEndOfAWalkToTheSpotItStandsOnComesOnceAndNotInTheFrameOfTheCall) {
    NavMeshAgent& agent = MakeAgent({2.0f, 1.0f});
    Walker& walker = MakeWalker(agent);
    int callFrame = 0;
    // The walk is started inside a frame call, so that callFrame is the frame in which the request
    // was made. With the call in frame n, the end is seen in n + 1 and recorded in n + 2.
    walker.inNextFrame = [&] {
        callFrame = Frame();
        walker.WalkTo({2.0f, 1.0f, 0.0f});
    };
    world.StepFrames(1);
    EXPECT_TRUE(walker.endedFrames.empty());
    world.StepFrames(1); // the end is seen
    EXPECT_TRUE(walker.endedFrames.empty());
    world.StepFrames(1);
    ASSERT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_EQ(walker.endedFrames[0], callFrame + 2);
    // Ten idle frames more would show a watcher that reports again and again while the agent rests
    // on its target.
    world.StepFrames(10);
    EXPECT_EQ(walker.endedFrames.size(), 1u);
}

TEST_F(NavMeshAgentTest, TwoWalksInARowEndOnceAtTheSecondTarget) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    Walker& walker = MakeWalker(agent);
    // Both calls fall in one frame, so the first path is never walked. The second target is about
    // 2.83 away, or 0.7 seconds, well within the 3 stepped.
    walker.inNextFrame = [&] {
        walker.WalkTo({8.0f, 3.0f, 0.0f});
        walker.WalkTo({-6.0f, -2.0f, 0.0f});
    };
    world.StepSeconds(3.0f);
    ASSERT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_NEAR(walker.endedAt[0].x, -6.0f, 1e-3f);
    EXPECT_NEAR(walker.endedAt[0].y, -2.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AnAbandonedWalkNeverEnds) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    Walker& walker = MakeWalker(agent);
    walker.WalkTo({8.0f, 0.0f, 0.0f});
    world.StepSeconds(1.0f);
    // After one second the agent is near x = -4, so the way back takes about another second. The
    // long wait gives a leftover watcher time to add a second entry, which the size check would
    // catch.
    walker.WalkTo({-8.0f, 0.0f, 0.0f});
    world.StepSeconds(6.0f);
    ASSERT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_NEAR(walker.endedAt[0].x, -8.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AStoppedWalkWaitsUntilReleasedAndThenEnds) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    Walker& walker = MakeWalker(agent);
    walker.WalkTo({0.0f, 0.0f, 0.0f});
    // Half a second covers 2 units, so the agent is halted near x = -6 with 6 still to go.
    world.StepSeconds(0.5f);
    walker.Stop();
    Vector3 stoppedAt = Where(agent);
    world.StepSeconds(2.0f);
    EXPECT_EQ(Where(agent), stoppedAt);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vector3{});
    EXPECT_TRUE(walker.endedFrames.empty());

    // Clearing isStopped is all it takes to resume: the path was kept, and the same watcher then
    // reports the end after the remaining 1.5 seconds of walking.
    agent.isStopped = false;
    world.StepSeconds(3.0f);
    EXPECT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_NEAR(Where(agent).x, 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AStoppingDistanceStopsShortAndKeepsThePath) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    agent.stoppingDistance = 1.5f;
    Walker& walker = MakeWalker(agent);
    walker.WalkTo({0.0f, 0.0f, 0.0f});
    // The agent covers 8 - 1.5 = 6.5 units in about 1.6 seconds. As it keeps its path, the watcher
    // can only end this walk through the zero velocity.
    world.StepSeconds(3.0f);
    ASSERT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_NEAR(Where(agent).x, -1.5f, 1e-3f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
    EXPECT_EQ(agent.velocity(), Vector3{});
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshRefusesADestinationAndStaysPut) {
    NavMeshAgent& agent = MakeAgent({40.0f, 40.0f, 1.0f});
    Walker& walker = MakeWalker(agent);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "not on a navigation mesh"));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_FALSE(agent.hasPath());
    // WalkTo turns back at its own mesh check, so the refusal is counted and no watcher is started
    // that could report an end.
    walker.WalkTo({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(walker.refused, 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Where(agent), (Vector3{40.0f, 40.0f, 1.0f}));
    EXPECT_TRUE(walker.endedFrames.empty());
}

TEST_F(NavMeshAgentTest, ADisabledAgentIsNotOnTheMeshAndForgetsItsWalk) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 0.0f}));
    world.StepFrames(2);
    // Disabling drops the path at once, without a frame being stepped.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.SetDestination({8.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "disabled or inactive"));
    Vector3 at = Where(agent);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Where(agent), at);

    // Enabling puts the agent back on the mesh but doesn't bring the old destination back, so it
    // has to stay where it is.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    world.StepSeconds(1.0f);
    EXPECT_EQ(Where(agent), at);
}

TEST_F(NavMeshAgentTest, DisablingMovingAndEnablingWarpsOntoTheMesh) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, 2.0f});
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    world.StepFrames(10);

    agent.SetEnabled(false);
    // The point is 0.75 past the walkable edge at 5.75, so enabling pulls it back there. The wider
    // tolerance allows for the grid of the bake, and z is left as it was.
    agent.GetTransform().SetPosition({3.0f, 6.5f, 2.0f}); // beyond the border, within reach
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(Where(agent).x, 3.0f, 0.05f);
    EXPECT_NEAR(Where(agent).y, 5.75f, 0.1f);
    EXPECT_LT(Where(agent).y, 6.0f);
    EXPECT_FLOAT_EQ(Where(agent).z, 2.0f);
    EXPECT_FALSE(agent.hasPath());
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, 0.0f}));
    // From 5.75 down to 0 takes about 1.4 seconds, which shows that the agent can walk normally
    // after the snap.
    world.StepSeconds(2.0f);
    EXPECT_NEAR(Where(agent).y, 0.0f, 1e-3f);

    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({3.0f, 30.0f, 2.0f}); // far away: nothing to snap to
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(Where(agent), (Vector3{3.0f, 30.0f, 2.0f}));

    // Warp works from off the mesh too, and it snaps in the same way: -6.2 is 0.45 past the edge
    // and ends near -5.75.
    EXPECT_TRUE(agent.Warp({-4.0f, -6.2f, 2.0f}));
    EXPECT_NEAR(Where(agent).y, -5.75f, 0.1f);
}

TEST_F(NavMeshAgentTest, AnObjectMovedByOtherCodeIsTakenUpWhereItNowIs) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    world.StepFrames(5);
    // Only the transform is written, and the destination stays set. The next step must start from
    // (0, 4) and neither pull the object back to its old line nor drop the walk.
    agent.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    world.StepFrames(1);
    // The new way is sqrt(80), about 8.94 long, and falls by 4 over that length. A step of 0.067
    // therefore lowers y by about 0.030, to 3.970.
    EXPECT_NEAR(Where(agent).y, 4.0f - 4.0f / 60.0f * 4.0f / Vector2::Distance({0, 4}, {8, 0}), 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), Vector2::Distance({0, 4}, {8, 0}) - 4.0f / 60.0f, 1e-3f);
    world.StepSeconds(3.0f);
    EXPECT_NEAR(Where(agent).x, 8.0f, 1e-3f);
    EXPECT_NEAR(Where(agent).y, 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshIsWalkedToItsNearestPointOrRefusedWhenFar) {
    NavMeshAgent& agent = MakeAgent({0.0f, 0.0f});
    Walker& walker = MakeWalker(agent);
    walker.WalkTo({0.0f, 7.0f, 0.0f}); // 1.25 beyond the walkable border
    world.StepSeconds(2.0f);
    ASSERT_EQ(walker.endedFrames.size(), 1u);
    EXPECT_NEAR(walker.endedAt[0].y, 5.75f, 0.1f);
    // The path counts as complete because it reaches the point on the mesh that stands in for the
    // destination.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);

    // This point is 14.25 past the walkable edge, too far to be replaced by a near one, so the
    // call fails and leaves nothing pending.
    EXPECT_FALSE(agent.SetDestination({0.0f, 20.0f, 0.0f}));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "no navigation mesh near (0.00, 20.00)"));
    EXPECT_FALSE(agent.pathPending());
    // A refused walk leaves nothing to wait for: it ends where the agent stands.
    walker.WalkTo({0.0f, 20.0f, 0.0f});
    world.StepFrames(3);
    EXPECT_EQ(walker.endedFrames.size(), 2u);
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationIsWalkedAsNearAsTheMeshGoes) {
    Object& wall = world.CreateObject("Wall");
    // The wall reaches y -7 to 7 and so cuts the ground, which ends at 6, in two. The agent should
    // halt near x = -0.75, the wall's face at -0.5 less the 0.25 that is also kept from the
    // border.
    wall.AddComponent<BoxCollider2D>().size = {1.0f, 14.0f};
    wall.AddComponent<NavMeshObstacle>();
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 0.0f}));
    world.StepSeconds(3.0f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // Reaching the end of a partial path clears it like a complete one, so pathStatus is what
    // tells the two apart afterwards.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Where(agent).x, -0.5f);
    EXPECT_GT(Where(agent).x, -1.2f);
}

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleWithoutEnteringIt) {
    Object& rock = world.CreateObject("Rock");
    rock.AddComponent<BoxCollider2D>().size = {2.0f, 6.0f};
    rock.AddComponent<NavMeshObstacle>();
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({6.0f, 0.0f, 0.0f}));
    float closest = 1e9f;
    // 300 frames are 5 seconds or 20 units, enough for the detour of about 14.
    for (int i = 0; i < 300; ++i) {
        world.StepFrames(1);
        Vector2 p = Flat(Where(agent));
        // The position is passed as both ends, which makes this a point distance, and it drops to
        // 0 if the agent is ever inside the rock. The outline repeats the collider's size of 2 by
        // 6 around the origin, so the two must be changed together.
        closest = std::min(closest, SegmentToOutlineDistance(p, p, {{-1, -3}, {1, -3}, {1, 3}, {-1, 3}}));
    }
    EXPECT_GT(closest, 0.15f);
    EXPECT_NEAR(Where(agent).x, 6.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, VelocitySetToZeroReadsZeroUntilTheNextStep) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    world.StepFrames(3);
    EXPECT_NEAR(agent.velocity().Magnitude(), 4.0f, 1e-4f);
    // Unlike Walker::Stop, this leaves isStopped alone, so the next step brings the agent back to
    // full speed along its path.
    agent.SetVelocity({});
    EXPECT_EQ(agent.velocity(), Vector3{});
    world.StepFrames(1);
    EXPECT_NEAR(agent.velocity().Magnitude(), 4.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, AccelerationRampsUpFromStanding) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    agent.acceleration = 6.0f;
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    world.StepFrames(1);
    // One frame adds 6 / 60 = 0.1. Full speed is reached after 4 / 6, about 0.67 seconds, so one
    // more second is enough for the second check.
    EXPECT_NEAR(agent.velocity().Magnitude(), 0.1f, 1e-4f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(agent.velocity().Magnitude(), 4.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, RotationFollowsTheWalkOnlyWhenAsked) {
    NavMeshAgent& turning = MakeAgent({-8.0f, 2.0f});
    turning.updateRotation = true;
    NavMeshAgent& flat = MakeAgent({-8.0f, -2.0f});
    turning.SetDestination({8.0f, 2.0f, 0.0f});
    flat.SetDestination({8.0f, -2.0f, 0.0f});
    world.StepFrames(5);
    // The walk goes along +x, and the object's up axis is the one turned to face it. The second
    // agent walks the same way with updateRotation off and must keep the identity rotation.
    Vector3 up = turning.GetTransform().Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
    EXPECT_EQ(flat.GetTransform().Rotation(), Quaternion{});
}

TEST_F(NavMeshAgentTest, AtTimeScaleZeroPathsAreComputedButNobodyMoves) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f});
    world.runtime.GetTime().timeScale = 0.0f;
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(Where(agent).x, -8.0f, 1e-5f);
    world.runtime.GetTime().timeScale = 1.0f;
    // The path computed during the pause is still held, so a single frame at normal time is enough
    // to move the agent.
    world.StepFrames(1);
    EXPECT_GT(Where(agent).x, -8.0f);
}

TEST_F(NavMeshAgentTest, AnAgentDestroyedMidWalkLeavesTheOthersWalking) {
    NavMeshAgent& doomed = MakeAgent({-8.0f, 1.0f});
    Walker& walker = MakeWalker(doomed);
    NavMeshAgent& other = MakeAgent({-8.0f, -1.0f});
    walker.WalkTo({8.0f, 1.0f, 0.0f});
    other.SetDestination({8.0f, -1.0f, 0.0f});
    world.StepSeconds(1.0f);
    // The reference is taken while the object still exists and must read as empty after it is
    // destroyed; doomed and walker can't be used from then on.
    Ref<Object> gone(doomed.GetObject());
    Destroy(doomed.GetObject());
    // The other agent needs 4 seconds for its 16 units and gets 5 in all, so it has to keep
    // walking after the destruction to arrive.
    world.StepSeconds(4.0f);
    EXPECT_FALSE(gone);
    EXPECT_NEAR(other.GetTransform().Position().x, 8.0f, 1e-3f);
}

} // namespace
