/*
 * Checks a ledge that makes a mover jump when it is in contact and faces the allowed direction.
 * The fixture builds one hero and one ledge, with the ledge's own area placed far away, so
 * contacts reach it through direct TriggerEnter and TriggerExit calls. The cases then turn the
 * hero, step the world and look at which mover the ledge holds, whether it is jumping and whether
 * the hero's movement is enabled.
 */
#include "world/traversal/DirectionColliderJump.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "player/movement/Movement.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class DirectionColliderJumpTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    DirectionColliderJump* ledge = nullptr;
    int jumps = 0;
    engine::Subscription jumpToken;

    void SetUp() override {
        rig.movement->velocity = 0.0f;
        engine::Object& object = world.CreateObject("Ledge");
        // Inactive while it is wired, so nothing the ledge does on activation sees an empty
        // listener or unset jump values.
        object.SetActive(false);
        engine::Object& area = object.CreateChild("Area");
        area.transform.SetPosition({0.0f, 80.0f, 0.0f}); // out of reach: cases send the contacts
        area.AddComponent<engine::BoxCollider2D>();
        ledge = &object.AddComponent<DirectionColliderJump>();
        ledge->collisionListener = &area.AddComponent<CollisionListener>();
        ledge->allowedDirection = Enums::Direction::Up;
        ledge->displacement = {0.0f, -3.0f, 0.0f};
        ledge->jumpDuration = 0.5f;
        object.SetActive(true);
        world.StepFrames(1);
        jumpToken = ledge->JumpFinished.Subscribe([this] { ++jumps; });
    }
    // The current save is static and would otherwise outlive the test into the next one.
    void TearDown() override { SaveData::current(nullptr); }

    float HeroY() const { return rig.object->transform.Position().y; }
};

TEST_F(DirectionColliderJumpTest, FacingSidewaysTheHeroJumpsWhenHeTurnsTheAllowedWay) {
    ledge->TriggerEnter(*rig.collider); // he faces right
    EXPECT_EQ(jumps, 0);
    rig.movement->ExternalChangeDirection(Enums::Direction::Left);
    EXPECT_EQ(jumps, 0);
    // No frame is stepped before the checks below, so the jump has to begin inside this call,
    // while the movement is still raising its turn.
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    EXPECT_EQ(jumps, 1) << "raised when the jump starts";
    EXPECT_TRUE(ledge->jumping);
    EXPECT_FALSE(rig.movement->Enabled());
    // Eleven frames of 0.05 s, one more than the ten that the 0.5 s jump takes.
    world.StepSeconds(0.55f);
    EXPECT_NEAR(HeroY(), -3.0f, 1e-3f);
    EXPECT_FALSE(ledge->jumping);
    EXPECT_TRUE(rig.movement->Enabled());
    EXPECT_FALSE(ledge->currentMovement);
    EXPECT_NEAR(rig.visual->transform.LocalPosition().y, 0.0f, 1e-4f) << "the hop lands on its origin";

    // Turning away and back repeats the turn that started the first jump, so a listener left
    // behind would raise the count to 2.
    rig.movement->ExternalChangeDirection(Enums::Direction::Down);
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    EXPECT_EQ(jumps, 1) << "the listener went with the jump";
}

TEST_F(DirectionColliderJumpTest, LeavingWithoutTurningDoesNothing) {
    ledge->TriggerEnter(*rig.collider);
    ledge->TriggerExit(*rig.collider);
    EXPECT_FALSE(ledge->currentMovement);
    // This turn would start a jump if the exit had left the ledge listening to him.
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    EXPECT_EQ(jumps, 0);
    EXPECT_FLOAT_EQ(HeroY(), 0.0f);
}

TEST_F(DirectionColliderJumpTest, ASecondMoverDuringAJumpAndObjectsWithoutAMoverAreIgnored) {
    engine::Object& rock = world.CreateObject("Rock");
    engine::CircleCollider2D& rockBody = rock.AddComponent<engine::CircleCollider2D>();
    ledge->TriggerEnter(rockBody);
    EXPECT_FALSE(ledge->currentMovement);

    // He already faces Up on contact, so the jump starts from TriggerEnter without waiting for a
    // turn.
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    ledge->TriggerEnter(*rig.collider);
    ASSERT_TRUE(ledge->jumping);
    engine::Object& fox = world.CreateObject("Fox");
    Movement& foxMover = fox.AddComponent<Movement>();
    engine::CircleCollider2D& foxBody = fox.AddComponent<engine::CircleCollider2D>();
    // The fox has a Movement and would be a valid candidate for an idle ledge, unlike the rock, so
    // here it is the running jump that keeps it out.
    ledge->TriggerEnter(foxBody);
    EXPECT_EQ(ledge->currentMovement.Get(), rig.movement);
    ledge->TriggerExit(*rig.collider);
    EXPECT_EQ(ledge->currentMovement.Get(), rig.movement) << "an exit during the jump keeps the mover";
    (void)foxMover;
}

TEST_F(DirectionColliderJumpTest, ALedgeSwitchedOffMidJumpGivesTheMoverBack) {
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    ledge->TriggerEnter(*rig.collider);
    // Four frames into a ten-frame jump, so his movement is still disabled when the ledge goes
    // off.
    world.StepSeconds(0.2f);
    ledge->GetObject().SetActive(false);
    EXPECT_TRUE(rig.movement->Enabled());
    EXPECT_FALSE(ledge->jumping);
    // Switching back on must start from idle and not pick up the interrupted jump.
    ledge->GetObject().SetActive(true);
    EXPECT_FALSE(ledge->jumping);
}

} // namespace
