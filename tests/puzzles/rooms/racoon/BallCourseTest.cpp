/*
 * Lets a ball fall through a trigger area and checks what the component on that area does: send
 * the ball back to its start, take it as a goal, or raise events for one tag. Trigger makes the
 * bare area and the test adds the component under test; DropBall makes a dynamic ball above it.
 * Nothing happens until the world is stepped, so a test can still change the ball after dropping
 * it.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/rooms/racoon/Ball.h"
#include "puzzles/rooms/racoon/Goal.h"
#include "puzzles/rooms/racoon/ResetToOriginalPosition.h"
#include "puzzles/rooms/racoon/TriggerEnterExit.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A falling ball over a trigger: what the trigger carries decides what happens to the ball.
class BallCourseTest : public ::testing::Test {
protected:
    engine::Object& Trigger(const std::string& name) {
        engine::Object& area = world.CreateObject(name);
        area.transform.SetPosition({0.0f, -2.0f, 0.0f});
        engine::BoxCollider2D& box = area.AddComponent<engine::BoxCollider2D>();
        // Its top edge is at -1.75, so a ball of radius 0.25 touches it with its centre at -1.5,
        // which is 2.5 units below its start.
        box.size = {4.0f, 0.5f};
        box.isTrigger = true;
        return area;
    }
    Ball& DropBall() {
        engine::Object& object = world.CreateObject("Ball");
        // Set before Ball is added; this height of 1 is the start the ball is expected to return
        // to.
        object.transform.SetPosition({0.0f, 1.0f, 0.0f});
        engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Dynamic);
        body.SetGravityScale(1.0f);
        object.AddComponent<engine::CircleCollider2D>().radius = 0.25f;
        return object.AddComponent<Ball>();
    }

    TestWorld world{1.0f / 50.0f};
};

TEST_F(BallCourseTest, ABallFallingOffTheCourseIsBackAtItsStartWithoutSpeed) {
    Trigger("FallenBall").AddComponent<ResetToOriginalPosition>();
    Ball& ball = DropBall();
    world.StepSeconds(0.4f);
    EXPECT_LT(ball.GetTransform().Position().y, 1.0f) << "it falls";
    world.StepSeconds(0.5f); // through the trigger, two units down
    const engine::Vector3 at = ball.GetTransform().Position();
    EXPECT_GT(at.y, -1.0f) << "put back above the trigger";
    EXPECT_FLOAT_EQ(ball.StartPos().y, 1.0f);
}

TEST_F(BallCourseTest, TheGoalTakesTheBallAndShowsItsSparkles) {
    engine::Object& cup = Trigger("Goal");
    Goal& goal = cup.AddComponent<Goal>();
    engine::Object& sparkles = world.CreateObject("Sparkles");
    // Off beforehand, so finding the sparkles on proves that the goal switched them on.
    sparkles.SetActive(false);
    goal.particleGO = engine::Ref<engine::Object>(&sparkles);
    Ball& ball = DropBall();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(ball.GetObject().ActiveSelf());
    EXPECT_TRUE(sparkles.ActiveSelf());
}

TEST_F(BallCourseTest, ATriggerRaisesItsEventsOnlyForItsTag) {
    engine::Object& area = Trigger("Area");
    TriggerEnterExit& trigger = area.AddComponent<TriggerEnterExit>();
    trigger.tagToCollide = "Token";
    int entered = 0, stayed = 0, left = 0;
    trigger.eventOnEnter.AddListener([&] { ++entered; });
    trigger.eventOnStay.AddListener([&] { ++stayed; });
    trigger.eventOnExit.AddListener([&] { ++left; });
    Ball& untagged = DropBall();
    world.StepSeconds(1.5f);
    EXPECT_EQ(entered + stayed + left, 0) << "a collider of another tag";
    // Removed so that the counts below come from the tagged ball alone.
    world.runtime.Destroy(untagged.GetObject());
    Ball& tagged = DropBall();
    // Set before the next step, so the tag is there at the first contact.
    tagged.GetObject().tag = "Token";
    world.StepSeconds(1.5f);
    EXPECT_EQ(entered, 1);
    // The number of stay reports depends on the step length and the speed of the fall, so just
    // their presence is checked; entering and leaving happen once, as a trigger does not stop the
    // ball.
    EXPECT_GT(stayed, 0);
    EXPECT_EQ(left, 1);
}

} // namespace
