/*
 * Checks how a villager walks to a target and when it reports the arrival, and how a waypoint
 * builds on that report. The fixture lays out walkable ground, gives the villager an agent and
 * logs the frame and place of each path end. Calls are mostly made from inside a frame through a
 * helper component, because the order within a frame decides when an arrival is seen. The derived
 * fixture adds a waypoint that sends the villager off and answers once when it arrives.
 */
#include "npc/villagers/NPC_Movement.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Runs a call from its next frame call, as the villagers' own code does: in a frame, before that
// frame's routines and navigation step.
class InFrame final : public engine::Component {
public:
    std::function<void()> next;

protected:
    void OnFrame() override {
        if (!next) return;
        // The call is taken out and the slot cleared before it runs, so it runs once and may
        // itself set a call for the following frame. Moving alone does not guarantee that the
        // function is left empty, hence the explicit null.
        auto run = std::move(next);
        next = nullptr;
        run();
    }
};

class NPC_MovementTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::Object& villager = world.CreateObject("Villager");
    engine::NavMeshAgent* agent = nullptr;
    NPC_Movement* movement = nullptr;
    InFrame& caller = world.Spawn<InFrame>();
    std::vector<long long> endedFrames;
    std::vector<engine::Vector3> endedAt;
    engine::Subscription ended;

    void SetUp() override {
        // The walk targets, from x = -8 to 8, have to lie on this ground for the agent to reach
        // them.
        world.CreateObject("Ground").AddComponent<engine::NavMeshSurface>().AddRectangle({0.0f, 0.0f},
                                                                                         {20.0f, 12.0f});
        // Kept inactive while it is put together, so that the movement component does not start
        // before its agent pointer is set.
        villager.SetActive(false);
        agent = &villager.AddComponent<engine::NavMeshAgent>();
        movement = &villager.AddComponent<NPC_Movement>();
        movement->agent = agent;
        villager.SetActive(true);
        // The subscription is held by the fixture and so lasts for the whole test. The lists tell
        // how often the event came as well as when and where.
        ended = movement->OnPathEnded.Subscribe([this] {
            endedFrames.push_back(world.runtime.GetTime().frameCount);
            endedAt.push_back(villager.transform.Position());
        });
        world.StepSeconds(0.2f); // the agent is switched on 0.1 s after start
    }

    long long Frame() const { return world.runtime.GetTime().frameCount; }
    // Calls `what` in the next frame and returns that frame's count.
    long long InNextFrame(std::function<void()> what) {
        caller.next = std::move(what);
        world.StepFrames(1);
        return Frame();
    }
};

TEST_F(NPC_MovementTest, TheAgentIsSwitchedOnATenthOfASecondAfterStart) {
    engine::Object& late = world.CreateObject("Late");
    late.SetActive(false);
    engine::NavMeshAgent& lateAgent = late.AddComponent<engine::NavMeshAgent>();
    NPC_Movement& lateMovement = late.AddComponent<NPC_Movement>();
    lateMovement.agent = &lateAgent;
    // The delay starts with activation. At 0.05 s the agent is still off, so the walk request is
    // answered with a log line, and at 0.15 s it is on.
    late.SetActive(true);
    EXPECT_FALSE(lateAgent.Enabled());
    world.StepSeconds(0.05f);
    lateMovement.NavigateToPosition({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(
        world.log.Contains(engine::LogLevel::Info, std::string(NPC_Movement::OffMeshMessage) + "Late"));
    world.StepSeconds(0.1f);
    EXPECT_TRUE(lateAgent.Enabled());
    EXPECT_FALSE(lateAgent.updateRotation);
    EXPECT_FALSE(lateAgent.updateUpAxis);
}

// The target is already reached, the case in which an end could come at once. A caller that
// subscribes just after asking would then miss it. The ten frames also show that the end is not
// raised again in later frames.
TEST_F(NPC_MovementTest, AWalkToWhereItStandsEndsOnceAndNeverInTheFrameOfTheCall) {
    const long long called =
        InNextFrame([this] { movement->NavigateToPosition(villager.transform.Position()); });
    EXPECT_TRUE(endedFrames.empty()) << "raised in the frame of the call";
    world.StepFrames(10);
    ASSERT_EQ(endedFrames.size(), 1u);
    // Seen in the frame after the call, once the path is computed; raised a frame later.
    EXPECT_EQ(endedFrames[0], called + 2);
}

// Six seconds at speed 2 would be enough for the first target, about 6.7 units away, so an end
// reported for it would show up. The single entry near (-2, 1) proves that the second call
// replaced it.
TEST_F(NPC_MovementTest, TwoWalksInARowEndOnceForTheSecondTarget) {
    InNextFrame([this] {
        movement->NavigateToPosition({6.0f, 3.0f, 0.0f});
        movement->NavigateToPosition({-2.0f, 1.0f, 0.0f});
    });
    world.StepSeconds(6.0f);
    ASSERT_EQ(endedFrames.size(), 1u);
    EXPECT_NEAR(endedAt[0].x, -2.0f, 0.05f);
    EXPECT_NEAR(endedAt[0].y, 1.0f, 0.05f);
}

// Here the first walk is already under way, at about x = 1, when the new target comes. What is
// left waiting for the old path must not report when the agent arrives at the new one.
TEST_F(NPC_MovementTest, AnAbandonedWalkNeverReportsItsEnd) {
    InNextFrame([this] { movement->NavigateToPosition({8.0f, 0.0f, 0.0f}); });
    world.StepSeconds(0.5f);
    ASSERT_TRUE(endedFrames.empty());
    InNextFrame([this] { movement->NavigateToPosition({-3.0f, 0.0f, 0.0f}); });
    world.StepSeconds(8.0f);
    ASSERT_EQ(endedFrames.size(), 1u);
    EXPECT_NEAR(endedAt[0].x, -3.0f, 0.05f);
}

// Stopping is not arriving: the villager stands still with its path kept and no end is raised. The
// one entry after the next walk shows that the stopped walk does not add an end of its own.
TEST_F(NPC_MovementTest, AStoppedWalkKeepsWaitingUntilTheNextOne) {
    InNextFrame([this] { movement->NavigateToPosition({8.0f, 0.0f, 0.0f}); });
    world.StepSeconds(0.5f);
    movement->StopNavigation();
    const engine::Vector3 stoppedAt = villager.transform.Position();
    world.StepSeconds(3.0f);
    EXPECT_TRUE(endedFrames.empty());
    EXPECT_FLOAT_EQ(villager.transform.Position().x, stoppedAt.x);
    EXPECT_TRUE(agent->hasPath()) << "the path stays";
    EXPECT_EQ(movement->Velocity, engine::Vector2{});
    InNextFrame([this] { movement->NavigateToPosition({2.0f, 0.0f, 0.0f}); });
    world.StepSeconds(2.0f);
    EXPECT_EQ(endedFrames.size(), 1u);
}

TEST_F(NPC_MovementTest, TheDirectionAndVelocityFollowTheAgent) {
    InNextFrame([this] { movement->NavigateToPosition({8.0f, 0.0f, 0.0f}); });
    world.StepFrames(3);
    EXPECT_NEAR(movement->Direction.x, 1.0f, 1e-4f);
    EXPECT_NEAR(movement->Direction.y, 0.0f, 1e-4f);
    EXPECT_NEAR(movement->Velocity.x, movement->speed, 1e-3f);
    // Eight units at speed 2 take about four seconds, so by now the villager has arrived. Both
    // values must be back at zero, or the animation would go on walking.
    world.StepSeconds(6.0f);
    EXPECT_EQ(movement->Direction, engine::Vector2{});
    EXPECT_EQ(movement->Velocity, engine::Vector2{});
}

// The speed is handed to the agent when a walk starts. SetSpeed(5) therefore leaves the current
// walk at 2 and shows with the next call, and ResetSpeed likewise waits for the walk after it.
TEST_F(NPC_MovementTest, ASpeedSetDuringAWalkIsTheNextWalks) {
    InNextFrame([this] { movement->NavigateToPosition({8.0f, 0.0f, 0.0f}); });
    movement->SetSpeed(5.0f);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(agent->speed, 2.0f);
    InNextFrame([this] { movement->NavigateToPosition({-8.0f, 0.0f, 0.0f}); });
    EXPECT_FLOAT_EQ(agent->speed, 5.0f);
    movement->ResetSpeed();
    InNextFrame([this] { movement->NavigateToPosition({0.0f, 0.0f, 0.0f}); });
    EXPECT_FLOAT_EQ(agent->speed, 2.0f);
}

// The waypoint knows just the main controller and reaches the movement through it, so the
// controller has to be wired before a path is followed.
class NavigationWaypointTest : public NPC_MovementTest {
protected:
    NPCMainController* npc = nullptr;
    NPC_Animation* anim = nullptr;
    engine::Object& pointObject = world.CreateObject("Waypoint");
    NavigationWaypoint& point = pointObject.AddComponent<NavigationWaypoint>();
    int arrivals = 0;

    void SetUp() override {
        // The base set-up comes first because it creates the movement component that is passed to
        // the controller below.
        NPC_MovementTest::SetUp();
        anim = &villager.AddComponent<NPC_Animation>();
        npc = &villager.AddComponent<NPCMainController>();
        npc->movement = movement;
        npc->anim = anim;
        point.npc = npc;
        pointObject.transform.SetPosition({4.0f, 2.0f, 0.0f});
        point.OnArrivedEvent.AddListener([this] { ++arrivals; });
    }
};

// Two calls in one frame must leave one subscription, or the arrival would be counted twice. The
// flag guards that and is cleared on arrival, so that the waypoint can be followed again.
TEST_F(NavigationWaypointTest, FollowedTwiceItAnswersOnce) {
    InNextFrame([this] {
        point.FollowPath();
        point.FollowPath();
    });
    EXPECT_TRUE(point.hasSuscribedEvent);
    world.StepSeconds(4.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(point.hasSuscribedEvent);
    EXPECT_NEAR(villager.transform.Position().x, 4.0f, 0.05f);
}

TEST_F(NavigationWaypointTest, ASwitchedOffWaypointMissesTheArrivalAndListensAgainWhenFollowed) {
    InNextFrame([this] { point.FollowPath(); });
    // Switching the waypoint off drops its subscription but does not stop the villager, who still
    // arrives and raises the path end unheard.
    pointObject.SetActive(false);
    EXPECT_FALSE(point.hasSuscribedEvent);
    world.StepSeconds(4.0f);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(endedFrames.size(), 1u) << "the villager did arrive";

    pointObject.SetActive(true);
    pointObject.transform.SetPosition({-4.0f, 0.0f, 0.0f});
    // The point has moved, so this is a real walk of about 8.2 units, some four seconds at speed
    // 2. One arrival in total shows that the missed one is not made up for.
    InNextFrame([this] { point.FollowPath(); });
    world.StepSeconds(5.0f);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
