#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// An ice sheet 10 units wide round the origin, and the hero standing on it with a body, a mover and
// an animator of his own.
struct IceRink {
    IceRink()
        : rig(world, [&](TowerRig& r) {
              engine::Object& hero = r.hero->GetObject();
              body = &hero.AddComponent<engine::Rigidbody2D>();
              hero.AddComponent<engine::CapsuleCollider2D>();
              mover = &hero.AddComponent<Movement>();
              mover->rigidbody2D = engine::Ref<engine::Rigidbody2D>(body);
              mover->velocity = 4.0f;
              animator = &hero.AddComponent<engine::Animator>();
              r.hero->movement = engine::Ref<Movement>(mover);
              r.hero->animator = engine::Ref<engine::Animator>(animator);
              r.hero->iniSpeed = 4.0f;
              engine::Object& ice = r.CreateObject("Ice");
              engine::BoxCollider2D& area = ice.AddComponent<engine::BoxCollider2D>();
              area.size = {10.0f, 10.0f};
              area.isTrigger = true;
              room = &ice.AddComponent<IcePuzzleController>();
          }) {
        world.StepSeconds(0.6f); // the hero is taken half a second after the start
    }

    TestWorld world;
    engine::Rigidbody2D* body = nullptr;
    Movement* mover = nullptr;
    engine::Animator* animator = nullptr;
    IcePuzzleController* room = nullptr;
    TowerRig rig;
};

} // namespace

TEST(IcePuzzleControllerTest, MovingOnTheIceSlidesOnWithTheHeroSwitchedOff) {
    IceRink rink;
    rink.world.StepFrames(3);
    EXPECT_FALSE(rink.room->Slide().IsSliding()) << "standing still on the ice";
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(3);
    ASSERT_TRUE(rink.room->Slide().IsSliding());
    EXPECT_FALSE(rink.rig.hero->Enabled());
    EXPECT_FALSE(rink.mover->Enabled());
    EXPECT_FALSE(rink.animator->Enabled());
    EXPECT_EQ(rink.rig.Played("LV_05_TOWER_SNOW_SLIDE_LOOP"), 1);
    EXPECT_NEAR(rink.body->Velocity().x, 6.0f, 1e-4f) << "1.5 times his walking movement";
}

TEST(IcePuzzleControllerTest, ARockGivesControlBackAndTheNextMoveSlidesAgain) {
    IceRink rink;
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(2);
    rink.room->StopSliding();
    EXPECT_FALSE(rink.room->Slide().IsSliding());
    EXPECT_TRUE(rink.rig.hero->Enabled());
    EXPECT_TRUE(rink.mover->Enabled());
    EXPECT_TRUE(rink.animator->Enabled());
    EXPECT_FLOAT_EQ(rink.mover->Velocity(), 4.0f);
    rink.world.StepFrames(2);
    EXPECT_FALSE(rink.room->Slide().IsSliding()) << "not straight back into the rock";
    rink.mover->CurrentMovement({0.0f, 1.0f});
    rink.world.StepFrames(2);
    EXPECT_TRUE(rink.room->Slide().IsSliding()) << "a new movement on the ice";
}

TEST(IcePuzzleControllerTest, LeavingTheRoomMidSlideGivesTheHeroBackWhole) {
    IceRink rink;
    rink.mover->CurrentMovement({0.0f, 1.0f});
    rink.world.StepFrames(2);
    ASSERT_TRUE(rink.room->Slide().IsSliding());
    rink.room->GetObject().SetActive(false);
    EXPECT_TRUE(rink.rig.hero->Enabled());
    EXPECT_TRUE(rink.mover->Enabled());
    EXPECT_TRUE(rink.animator->Enabled());
    EXPECT_EQ(rink.body->Velocity(), engine::Vector2{});
}

TEST(IcePuzzleControllerTest, TheCurrentSectionsResetEndsTheSlide) {
    IceRink rink;
    rink.room->playerPosToResetPhase2 = {2.0f, 3.0f, 0.0f};
    rink.room->ChangePhase(1);
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(2);
    rink.room->ResetPlayerCurrentPhase();
    EXPECT_FALSE(rink.room->Slide().IsSliding());
    const engine::Vector3 at = rink.rig.hero->GetTransform().Position();
    EXPECT_NEAR(at.y, 3.0f, 0.02f);
    EXPECT_NEAR(at.x, 2.0f, 0.02f) << "the section's start, give or take the rock's nudge";
}
