/*
 * Drives a Movement through its calls on a hero rig and reads back direction, facing, body
 * velocity, collider and animator values. The second argument of Move picks one of two paths:
 * input passes a dead zone and stays raw, while a scripted direction is normalised and turns the
 * hero's collider into a trigger. The direction can be read straight after the call, but velocity
 * and mirroring are checked after stepped frames. Two tables of cases cover the dead zone and the
 * choice of facing.
 */
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Direction = Enums::Direction;

// The rig is built in the world and the mover is taken from the rig, so the members must stay in
// this order.
class MovementTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    Movement& mover = *rig.movement;
};

struct DeadZoneCase {
    const char* name;
    engine::Vector2 before; // input given first (zero: none)
    engine::Vector2 input;
    engine::Vector2 expectedDirection;
    // Where a direction is in force this is its squared length, as in 0.6 * 0.6 = 0.36. The rows
    // that end with no direction expect 1.
    float expectedWalkSpeed;
};

class InputDeadZone : public MovementTest, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(InputDeadZone, ShortInputKeepsThePreviousDirection) {
    const DeadZoneCase& c = GetParam();
    // Rows without an earlier input skip this call, so their mover has never been given a
    // direction.
    if (c.before.SqrMagnitude() > 0.0f) mover.Move(c.before, false);
    mover.Move(c.input, false);
    EXPECT_FLOAT_EQ(mover.currentDirection.x, c.expectedDirection.x);
    EXPECT_FLOAT_EQ(mover.currentDirection.y, c.expectedDirection.y);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("walkSpeed"), c.expectedWalkSpeed);
}

// The dead zone compares squared lengths, and the limit itself is still ignored. Half a stick
// gives 0.25 and does nothing, 0.6 gives 0.36 and starts. The slight diagonal gives 0.1225 +
// 0.1225 = 0.245, so the walk to the left goes on. The last row gives 0.09 + 0.21 = 0.30, which is
// exactly the limit.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDeadZone,
    ::testing::Values(
        DeadZoneCase{"HalfStickDoesNotStart", {}, {0.5f, 0.0f}, {0.0f, 0.0f}, 1.0f},
        DeadZoneCase{"JustOverStarts", {}, {0.6f, 0.0f}, {0.6f, 0.0f}, 0.36f},
        DeadZoneCase{"SlightDiagonalKeepsWalkingLeft", {-1.0f, 0.0f}, {0.35f, 0.35f}, {-1.0f, 0.0f}, 1.0f},
        DeadZoneCase{"FullStickIsNotNormalised", {}, {1.0f, 1.0f}, {1.0f, 1.0f}, 2.0f},
        DeadZoneCase{"ExactlyTheLimitIsIgnored", {}, {0.3f, std::sqrt(0.21f)}, {0.0f, 0.0f}, 1.0f}),
    [](const ::testing::TestParamInfo<DeadZoneCase>& info) { return std::string(info.param.name); });

TEST_F(MovementTest, InputVelocityIsSpeedTimesTheRawDirection) {
    rig.hero->UseRemoteDirection(true); // the hero's own stick (at rest) would stop the mover each frame
    mover.Move({0.6f, 0.0f}, false);
    world.StepFrames(2);
    // The raw length scales the speed: a stick at 0.6 with a speed of 4 moves the body at 2.4.
    EXPECT_NEAR(rig.body->Velocity().x, 0.6f * 4.0f, 1e-4f);
    EXPECT_TRUE(rig.animator->GetBool("walking"));
}

TEST_F(MovementTest, ScriptedDirectionsAreNormalisedAndWalkTheHeroThroughObstacles) {
    // The vector has length 5, so it is cut to 3 / 5 = 0.6 and 4 / 5 = 0.8.
    mover.Move({3.0f, 4.0f}, true);
    EXPECT_NEAR(mover.currentDirection.x, 0.6f, 1e-5f);
    EXPECT_NEAR(mover.currentDirection.y, 0.8f, 1e-5f);
    EXPECT_TRUE(rig.collider->isTrigger);
    // A zero vector has no length to divide by. Given by a script it has to read as a stop.
    mover.Move({0.0f, 0.0f}, true);
    EXPECT_FALSE(mover.IsMoving());
    mover.Move({1.0f, 0.0f}, false); // input makes him solid again
    EXPECT_FALSE(rig.collider->isTrigger);
}

TEST_F(MovementTest, ScriptedMoveOfAnotherCharacterLeavesTheHeroSolid) {
    engine::Object& other = world.CreateObject("Villager");
    Movement& villager = other.AddComponent<Movement>();
    // The length of 2 is cut to 1 just as for the hero, but a scripted move of somebody else must
    // not touch the hero's collider.
    villager.Move({0.0f, 2.0f}, true);
    EXPECT_FLOAT_EQ(villager.currentDirection.y, 1.0f);
    EXPECT_FALSE(rig.collider->isTrigger);
}

struct FacingCase {
    const char* name;
    engine::Vector2 direction;
    bool alwaysLookDown;
    Direction facing;
    // Kept apart from the facing: a side step turns the facing to Right while this can still say
    // Up.
    Direction vertical;
};

class Facing : public MovementTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, FollowsTheDominantAxisWithTiesGoingVertical) {
    const FacingCase& c = GetParam();
    mover.alwaysLookDown = c.alwaysLookDown;
    mover.ExternalChangeDirection(Direction::Up); // start from a known vertical facing
    // Written straight into the field, past the dead zone of Move, so that small values such as
    // 0.1 reach UpdateFacing.
    mover.currentDirection = c.direction;
    mover.UpdateFacing();
    EXPECT_EQ(mover.CurrentFacing(), c.facing);
    EXPECT_EQ(mover.CurrentFacingVertical(), c.vertical);
}

// The larger axis decides, and a tie such as 0.5 against 0.5 goes to the vertical one. A pure side
// step leaves the vertical facing at Up, unless alwaysLookDown turns it to Down.
INSTANTIATE_TEST_SUITE_P(
    Directions, Facing,
    ::testing::Values(
        FacingCase{"TieGoesUp", {0.5f, 0.5f}, false, Direction::Up, Direction::Up},
        FacingCase{"SmallSideStepKeepsVertical", {0.1f, 0.0f}, false, Direction::Right, Direction::Up},
        FacingCase{"SmallSideStepLooksDown", {0.1f, 0.0f}, true, Direction::Right, Direction::Down},
        FacingCase{"Left", {-1.0f, 0.3f}, false, Direction::Left, Direction::Up},
        FacingCase{"Down", {0.2f, -0.9f}, false, Direction::Down, Direction::Down}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

TEST_F(MovementTest, LeftIsShownByMirroringTheVisual) {
    mover.Move({-1.0f, 0.0f}, false);
    // The mirroring is read after a frame has run, and shows in the sign of the x scale.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.visual->transform.LocalScale().x, -1.0f);
    mover.Move({1.0f, 0.0f}, false);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.visual->transform.LocalScale().x, 1.0f);
}

TEST_F(MovementTest, AVisualDrawnFacingLeftIsMirroredWhenFacingRight) {
    engine::Object& npc = world.CreateObject("Npc");
    // Kept inactive while it is put together, so the initial direction and the visual are set
    // before the Movement is activated.
    npc.SetActive(false);
    engine::Object& visual = npc.CreateChild("Visual");
    visual.transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    Movement& other = npc.AddComponent<Movement>();
    other.initialDirection = Direction::Left;
    other.visualContainer = engine::Ref<engine::Object>(&visual);
    npc.SetActive(true);
    other.currentDirection = {1.0f, 0.0f};
    other.UpdateFacing();
    // The sign flips the other way round from the hero's, and the size must survive: a scale of 2
    // becomes -2, not -1.
    EXPECT_FLOAT_EQ(visual.transform.LocalScale().x, -2.0f);
    other.currentDirection = {-1.0f, 0.0f};
    other.UpdateFacing();
    EXPECT_FLOAT_EQ(visual.transform.LocalScale().x, 2.0f);
}

TEST_F(MovementTest, TurningToTheFacingAlreadyHeldRaisesNothing) {
    // Declared before the subscription whose handler writes to it, so the list outlives that
    // handler.
    std::vector<Direction> changes;
    engine::Subscription seen = mover.DirectionChanged.Subscribe([&](Direction d) { changes.push_back(d); });
    // A vertical and a horizontal facing are held side by side, so a fresh hero counts as facing
    // down and right at once. Neither call changes anything, and None names no facing to turn to.
    mover.ExternalChangeDirection(Direction::Down);  // already down
    mover.ExternalChangeDirection(Direction::Right); // already right
    mover.ExternalChangeDirection(Direction::None);
    EXPECT_TRUE(changes.empty());
    mover.ExternalChangeDirection(Direction::Up);
    mover.ExternalChangeDirection(Direction::Left);
    EXPECT_EQ(changes, (std::vector<Direction>{Direction::Up, Direction::Left}));
    EXPECT_TRUE(rig.animator->IsTriggerSet("faceBack"));
}

TEST_F(MovementTest, DisabledMovementHoldsTheBodyStillFromTheNextFrame) {
    mover.Move({1.0f, 0.0f}, false);
    world.StepFrames(2);
    mover.EnableMovement(false);
    // The velocity is read after further frames because the call does not promise to stop the body
    // by itself.
    world.StepFrames(2);
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_FLOAT_EQ(rig.body->Velocity().x, 0.0f);
    EXPECT_FALSE(rig.animator->GetBool("walking"));
}

TEST_F(MovementTest, AnimatorWithoutWalkSpeedIsToleratedOnOtherCharacters) {
    engine::Object& npc = world.CreateObject("Npc");
    engine::Animator& plain = npc.AddComponent<engine::Animator>();
    // This controller is given no parameters at all. The last check confirms that walkSpeed is
    // really missing, without which the test would prove nothing.
    plain.controller = std::make_shared<engine::AnimatorController>();
    Movement& other = npc.AddComponent<Movement>();
    other.animator = engine::Ref<engine::Animator>(&plain);
    other.Move({1.0f, 0.0f}, true);
    world.StepFrames(2);
    EXPECT_TRUE(other.IsMoving());
    EXPECT_FALSE(Movement::AnimatorContainsParameter(Movement::WalkSpeed, &plain));
}

} // namespace
