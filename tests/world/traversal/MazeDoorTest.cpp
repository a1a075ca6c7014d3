/*
 * Checks the passage of the hero through a pair of maze doors. The fixture links the first door to
 * the second but not back, so one rig serves both a full passage and a door that leads nowhere. A
 * case starts the first door, which walks the hero to its inner point and darkens its cover, then
 * hands him to the second door, which holds him and walks him out. Assertions follow his position,
 * the alpha of both covers and whether he has control, at moments chosen between the steps of that
 * sequence.
 */
#include "world/traversal/MazeDoor.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/CollisionListener.h"
#include "player/StatusEffects.h"
#include "player/movement/DirectionalTrigger.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float Frame = 1.0f / 100.0f;

class MazeDoorTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    StatusEffects* effects = nullptr;
    MazeDoor* doorA = nullptr;
    MazeDoor* doorB = nullptr;
    engine::SpriteRenderer* coverA = nullptr;
    engine::SpriteRenderer* coverB = nullptr;

    void SetUp() override {
        // His own walking then adds nothing to the positions the doors give him.
        rig.movement->velocity = 0.0f;
        effects = &rig.object->AddComponent<StatusEffects>();
        rig.hero->statusEffects = effects;
        doorA = &MakeDoor("DoorA", {0.0f, 0.0f, 0.0f}, coverA);
        doorB = &MakeDoor("DoorB", {10.0f, 0.0f, 0.0f}, coverB);
        // The link goes one way: the second door keeps no connection, which the case of the
        // unconnected door relies on.
        doorA->connectedDoor = doorB;
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Builds a door whose inner point lies 1 above its origin and whose outer point lies 1 below,
    // so the second door, at x = 10, has them at (10, 1) and (10, -1). The cover's renderer is
    // handed back through the reference for the alpha checks.
    MazeDoor& MakeDoor(const std::string& name, engine::Vector3 at, engine::SpriteRenderer*& cover) {
        engine::Object& object = world.CreateObject(name);
        object.transform.SetPosition(at);
        // Off until the door has its points, trigger and cover, so that activation finds them all
        // set.
        object.SetActive(false);
        engine::Object& enter = object.CreateChild("Enter");
        enter.transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
        engine::Object& exit = object.CreateChild("Exit");
        exit.transform.SetLocalPosition({0.0f, -1.0f, 0.0f});
        engine::Object& area = object.CreateChild("Area");
        area.transform.SetLocalPosition({0.0f, 50.0f, 0.0f}); // out of reach: cases call the door
        area.AddComponent<engine::BoxCollider2D>();
        CollisionListener& listener = area.AddComponent<CollisionListener>();
        DirectionalTrigger& trigger = object.AddComponent<DirectionalTrigger>();
        trigger.collisionListener = &listener;
        cover = &object.CreateChild("Cover").AddComponent<engine::SpriteRenderer>();
        MazeDoor& door = object.AddComponent<MazeDoor>();
        door.gameData = rig.gameData;
        door.enter = &enter.transform;
        door.exit = &exit.transform;
        door.directionalTrigger = &trigger;
        door.fadeSprites.push_back(cover);
        object.SetActive(true);
        return door;
    }
    engine::Vector3 HeroAt() const { return rig.object->transform.Position(); }
    bool HeroHasControl() const { return !rig.hero->controlsStopped; }
};

TEST_F(MazeDoorTest, TheDoorSequenceRunsWithTheDefaultTimings) {
    EXPECT_FLOAT_EQ(coverA->color.a, 0.0f);
    // Raised through the trigger and not by calling EnterDoor, which also proves that the door
    // listens to it.
    doorA->directionalTrigger->ActionPerformed.Invoke();
    EXPECT_TRUE(doorA->isEntering);
    EXPECT_FALSE(HeroHasControl());
    // Half of the 0.2 s walk in: he is halfway from y = 0 to the inner point at y = 1, and the
    // cover is halfway to opaque.
    world.StepSeconds(0.1f);
    EXPECT_NEAR(HeroAt().y, 0.5f, 0.02f);
    EXPECT_NEAR(coverA->color.a, 0.5f, 0.02f);

    // 0.2 s in: the connected door takes over and holds him at its inner point.
    world.StepSeconds(0.11f);
    EXPECT_TRUE(doorB->isLeaving);
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
    EXPECT_FLOAT_EQ(HeroAt().y, 1.0f);
    EXPECT_FLOAT_EQ(coverB->color.a, 1.0f);
    EXPECT_FALSE(HeroHasControl());
    world.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(coverA->color.a, 0.0f) << "the first door clears 0.1 s after handing over";

    // This brings the clock to 1.16 s, which is 0.96 s after the hand-over at 0.2 s and so still
    // inside the one-second hold.
    world.StepSeconds(0.85f);
    EXPECT_FALSE(HeroHasControl());
    EXPECT_FLOAT_EQ(HeroAt().y, 1.0f) << "held one second at the inner point";
    // 1 s hold, 0.01 s free, 0.2 s walk out.
    world.StepSeconds(0.16f);
    // At 1.32 s he is 0.11 s into the walk out that began at 1.21 s, a little past the middle
    // between y = 1 and y = -1.
    EXPECT_LT(HeroAt().y, 1.0f);
    EXPECT_FALSE(HeroHasControl());
    // 1.42 s, just past the end of the walk at 1.41 s.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_FALSE(doorB->isLeaving);
    EXPECT_NEAR(HeroAt().y, -1.0f, 1e-4f);
    EXPECT_NEAR(coverB->color.a, 0.0f, 1e-4f);
}

TEST_F(MazeDoorTest, AScaledOnlyDoorWaitsForAShrunkHeroWhoComesOutFullSize) {
    doorA->allowOnlyScaled = true;
    doorB->resetScaleWhenPlayerExit = true;
    // At full size he is refused before anything starts, so control is never taken from him.
    doorA->EnterDoor();
    EXPECT_FALSE(doorA->isEntering);
    EXPECT_TRUE(HeroHasControl());

    effects->ScaleDown();
    doorA->EnterDoor();
    EXPECT_TRUE(doorA->isEntering);
    // Past the hand-over at 0.2 s but well before he walks out: his size is restored when the
    // second door takes him, not when he steps outside.
    world.StepSeconds(0.25f);
    EXPECT_FALSE(effects->IsScaled());
    world.StepSeconds(1.5f);
    EXPECT_TRUE(HeroHasControl());
}

TEST_F(MazeDoorTest, ADoorWithoutAConnectionLeavesTheHeroInsideWithControl) {
    doorB->scaleDownWhenPlayerEnter = true;
    doorB->EnterDoor();
    doorB->EnterDoor(); // ignored while entering
    // Longer than the 0.2 s walk in. With no door to hand him to, the sequence ends there, gives
    // back control and leaves him at the inner point.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_TRUE(effects->IsScaled());
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
    EXPECT_NEAR(HeroAt().y, 1.0f, 1e-4f);
}

TEST_F(MazeDoorTest, ADoorSwitchedOffMidSequenceGivesTheHeroBack) {
    doorA->EnterDoor();
    // In the middle of the walk in, while the door still has his control.
    world.StepSeconds(0.1f);
    doorA->GetObject().SetActive(false);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_FALSE(doorA->isEntering);

    doorA->GetObject().SetActive(true);
    doorA->EnterDoor();
    // The second door holds him from 0.2 s to 1.2 s, so at 0.5 s it is the one that has to release
    // him when it is destroyed.
    world.StepSeconds(0.5f);
    ASSERT_TRUE(doorB->isLeaving);
    engine::Destroy(doorB->GetObject());
    world.StepFrames(1);
    EXPECT_TRUE(HeroHasControl());
}

} // namespace
