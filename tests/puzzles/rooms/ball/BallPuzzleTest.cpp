/*
 * Tests pushing a ball, first as bare rules and then as a component in a physics world. The rules
 * turn the hero's place and the free sides into a direction, and the direction into velocity and
 * spin. In the fixture, Build comes first; HeroArrives then puts the hero's collider into the
 * ball's trigger, which starts a timed push, and the ball rolls until something stops it. Later
 * expectations depend on the time stepped since that arrival.
 */
#include "puzzles/rooms/ball/BallPuzzle.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/rooms/ball/BallRoll.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Direction = Enums::Direction;

TEST(BallRollTest, APushGoesAwayFromTheHeroAndOnlyIntoAFreeSide) {
    struct Case {
        std::string behaviour;
        // The hero's place relative to the ball's centre. Sideways is decided before up and down,
        // and the two thresholds differ: -0.5 is already the left side, while 0.5 is not yet the
        // right.
        engine::Vector2 hero;
        BallRoll::FreeSides free;
        Direction expected;
    };
    // Sides left at their defaults are all free. Written out, the order is up, down, left, right,
    // so {true, true, true, false} is a wall on the right alone.
    const BallRoll::FreeSides open{};
    const Case cases[] = {
        {"hero on the left: rolls right", {-0.5f, 0.0f}, open, Direction::Right},
        {"hero on the right: rolls left", {0.6f, 0.0f}, open, Direction::Left},
        {"hero below: rolls up", {0.0f, -0.8f}, open, Direction::Up},
        {"hero above: rolls down", {0.0f, 0.8f}, open, Direction::Down},
        {"just inside the left threshold counts as below", {-0.39f, -0.8f}, open, Direction::Up},
        {"0.5 to the right is not yet the right side", {0.5f, -0.8f}, open, Direction::Up},
        {"just past 0.55 is the right side", {0.56f, -0.8f}, open, Direction::Left},
        {"hero on the left, wall on the right: nothing",
         {-0.5f, 0.0f},
         {true, true, true, false},
         Direction::None},
        {"hero on the left never falls back to up",
         {-0.5f, -0.8f},
         {true, true, true, false},
         Direction::None},
        {"hero below, wall above: nothing", {0.0f, -0.8f}, {false, true, true, true}, Direction::None},
        {"hero above, wall below: nothing", {0.0f, 0.8f}, {true, false, true, true}, Direction::None},
        {"hero level with the centre: nothing", {0.0f, 0.0f}, open, Direction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallRoll::PushDirection(c.hero, c.free), c.expected) << c.behaviour;
}

TEST(BallRollTest, OnlyTheHeroAndSwitchesLetARollingBallPass) {
    EXPECT_FALSE(BallRoll::StopsOn("Player"));
    EXPECT_FALSE(BallRoll::StopsOn("Switch"));
    EXPECT_TRUE(BallRoll::StopsOn("Untagged")) << "a wall";
    EXPECT_TRUE(BallRoll::StopsOn("Ball")) << "another ball";
    // The first argument tells whether the ray hit anything: a miss leaves the side free, and so
    // does a hit on a switch, but not one on a wall.
    EXPECT_TRUE(BallRoll::FreeAfterRay(false, ""));
    EXPECT_TRUE(BallRoll::FreeAfterRay(true, "Switch"));
    EXPECT_FALSE(BallRoll::FreeAfterRay(true, "Untagged"));
}

TEST(BallRollTest, EachDirectionSetsItsVelocityAndSpin) {
    struct Case {
        Direction direction;
        engine::Vector2 velocity;
        float spin;
    };
    // Positive angles turn counterclockwise, so a ball rolling right needs a negative spin and one
    // rolling left a positive one. Up goes with right, and down with left.
    const Case cases[] = {{Direction::Up, {0.0f, 3.0f}, -90.0f},
                          {Direction::Down, {0.0f, -3.0f}, 90.0f},
                          {Direction::Left, {-3.0f, 0.0f}, 90.0f},
                          {Direction::Right, {3.0f, 0.0f}, -90.0f},
                          {Direction::None, {0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) {
        const BallRoll::Motion motion = BallRoll::MotionOf(c.direction, 3.0f, 90.0f);
        EXPECT_FLOAT_EQ(motion.velocity.x, c.velocity.x) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(motion.velocity.y, c.velocity.y) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(motion.spin, c.spin) << static_cast<int>(c.direction);
        EXPECT_EQ(motion.rolling, c.direction != Direction::None);
    }
}

// One ball in a corridor: a wall across its way up, a switch plate on its way right, a wall behind.
class BallPuzzleTest : public ::testing::Test {
protected:
    void Build(bool wallAbove) {
        world = std::make_unique<TestWorld>(1.0f / 50.0f);
        rig = std::make_unique<TowerRig>(*world, [&](TowerRig& r) {
            engine::Object& object = r.CreateObject("Ball");
            object.transform.SetPosition({0.0f, 0.0f, 0.0f});
            engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
            // The physics does not stop a kinematic body at a wall, so the ball has to halt itself
            // when it meets one.
            body.SetBodyType(engine::RigidbodyType2D::Kinematic);
            object.AddComponent<engine::CircleCollider2D>().radius = 0.4f;
            // The trigger reaches 0.08 beyond the solid circle, so the ball notices a hero or a
            // wall before its solid edge touches.
            engine::CircleCollider2D& area = object.AddComponent<engine::CircleCollider2D>();
            area.radius = 0.48f;
            area.isTrigger = true;
            object.CreateChild("Picture");
            ball = &object.AddComponent<BallPuzzle>();
            ball->gameData = r.data;
            ball->speed = 4.0f;
            ball->rotationSpeed = 180.0f;
            if (wallAbove) Wall(r, "WallAbove", {0.0f, 1.0f}, "Untagged");
            // The plate is a trigger spanning x from 1.5 to 2.5, and the wall after it begins at
            // 4.5. The roll test takes its limits from these edges.
            Wall(r, "Plate", {2.0f, 0.0f}, "Switch").GetComponent<engine::BoxCollider2D>()->isTrigger = true;
            Wall(r, "WallRight", {5.0f, 0.0f}, "Untagged");
            // Far from the trigger, so no push starts before a test asks for one.
            r.hero->GetObject().transform.SetPosition({-3.0f, -3.0f, 0.0f});
        });
        world->StepFrames(2);
    }

    static engine::Object& Wall(TowerRig& r, const std::string& name, engine::Vector2 at, const char* tag) {
        engine::Object& wall = r.CreateObject(name);
        wall.tag = tag;
        wall.transform.SetPosition({at.x, at.y, 0.0f});
        wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        return wall;
    }

    // The hero's collider arriving in the ball's trigger, from a place beside it.
    void HeroArrives(engine::Vector2 at) {
        engine::Object& zad = rig->hero->GetObject();
        // Moved before the collider is first added, so that collider appears beside the ball. Half
        // its width is 0.15: from -0.6 its edge reaches -0.45, inside the trigger's 0.48 but short
        // of the solid 0.4.
        zad.transform.SetPosition({at.x, at.y, 0.0f});
        engine::BoxCollider2D* body = zad.GetComponent<engine::BoxCollider2D>();
        // Made on the first arrival only; a second arrival in the same test moves the same
        // collider.
        if (!body) {
            body = &zad.AddComponent<engine::BoxCollider2D>();
            body->size = {0.3f, 0.3f};
            body->isTrigger = true;
        }
        world->StepFrames(2);
    }

    float BallX() const { return ball->GetTransform().Position().x; }

    // Declared before the rig, which is built on it, so it is destroyed after the rig.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    BallPuzzle* ball = nullptr;
};

TEST_F(BallPuzzleTest, AHeroFromBelowUnderAWallPushesNothing) {
    Build(true);
    EXPECT_FALSE(ball->canRotateUp);
    EXPECT_TRUE(ball->canRotateRight) << "a switch plate leaves the side free";
    HeroArrives({0.0f, -0.6f});
    // Far longer than the 0.8 s a push takes to set the ball off, so a delayed roll would be seen.
    world->StepSeconds(2.0f);
    EXPECT_FALSE(ball->PushRunning());
    EXPECT_FALSE(ball->isRolling);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(BallPuzzleTest, APushedBallRollsOverTheSwitchAndStopsAtTheWall) {
    Build(false);
    HeroArrives({-0.6f, 0.0f});
    EXPECT_TRUE(ball->PushRunning());
    EXPECT_TRUE(rig->hero->controlsStopped) << "the hero waits while he pushes";
    // With the two frames of the arrival this is at most 0.74 s, just short of the start at 0.8 s.
    // The next steps reach about 0.94 s and 1.44 s, either side of the hero's release at 1.2 s.
    world->StepSeconds(0.7f);
    EXPECT_FALSE(ball->isRolling) << "the ball leaves only after 0.8 s";
    world->StepSeconds(0.2f);
    EXPECT_TRUE(ball->isRolling);
    EXPECT_EQ(rig->Played(BallPuzzle::RollSound), 1);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(rig->hero->controlsStopped) << "free again 1.2 s after the push";
    world->StepSeconds(2.0f);
    EXPECT_FALSE(ball->isRolling);
    EXPECT_EQ(ball->currentDir, Direction::None);
    EXPECT_GT(BallX(), 2.5f) << "rolled past the switch plate";
    EXPECT_LT(BallX(), 4.5f) << "stopped before the wall";
}

TEST_F(BallPuzzleTest, APushWhileTheBallRollsIsRefused) {
    Build(false);
    HeroArrives({-0.6f, 0.0f});
    // Falls between the end of the push at 1.2 s and the stop at the wall: at speed 4 the ball
    // needs about a second to get there. Refusing the push is therefore due to the rolling ball,
    // not to a push still running.
    world->StepSeconds(1.25f);
    ASSERT_TRUE(ball->isRolling);
    ASSERT_FALSE(ball->PushRunning());
    const float x = BallX();
    HeroArrives({x + 0.6f, 0.0f}); // from the right, as if to send it back
    EXPECT_FALSE(ball->PushRunning());
    EXPECT_EQ(ball->currentDir, Direction::Right);
}

TEST_F(BallPuzzleTest, RestartPutsTheBallBackAtRest) {
    Build(false);
    HeroArrives({-0.6f, 0.0f});
    // The ball has rolled for about 0.3 s and the push has not ended yet, so Restart has to undo
    // both.
    world->StepSeconds(1.1f);
    ball->Restart();
    // A speed left over would carry the ball 0.16 in these two frames, far outside the tolerance.
    world->StepFrames(2);
    EXPECT_NEAR(BallX(), 0.0f, 1e-4f);
    EXPECT_EQ(ball->currentDir, Direction::None);
    EXPECT_FALSE(ball->isRolling);
}

TEST_F(BallPuzzleTest, ABallSwitchedOffMidPushGivesTheHeroBack) {
    Build(false);
    HeroArrives({-0.6f, 0.0f});
    ASSERT_TRUE(rig->hero->controlsStopped);
    // No frame is stepped afterwards, so the hero must be freed by the switching off itself and
    // not by the end of the push.
    ball->GetObject().SetActive(false);
    EXPECT_FALSE(rig->hero->controlsStopped);
}

} // namespace
