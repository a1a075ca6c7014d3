/*
 * Runs the ice room's controller against a hero standing on a trigger area and checks who has
 * control of him at each moment. A movement on the ice starts a slide, which switches the hero,
 * his mover and his animator off while the body is carried on at 1.5 times that movement. A rock,
 * a section reset, the slow stop or switching the room off ends it and must give all three back,
 * the slow stop only after a wait. The last tests cover the timed reveal of the hidden path, which
 * holds the hero under a key and must let go of him even when it is cut short.
 */
#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Tilemap.h"
#include "player/movement/Movement.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// An ice sheet 10 units wide round the origin, and the hero standing on it with a body, a mover and
// an animator of his own.
struct IceRink {
    IceRink()
        : rig(world, [&](TowerRig& r) {
              mover = &r.GiveHeroAMover(body);
              // With a walking speed of 4, the slide speed expected below is 4 * 1.5 = 6.
              mover->velocity = 4.0f;
              animator = &r.hero->GetObject().AddComponent<engine::Animator>();
              r.hero->animator = engine::Ref<engine::Animator>(animator);
              r.hero->iniSpeed = 4.0f;
              engine::Object& ice = r.CreateObject("Ice");
              engine::BoxCollider2D& area = ice.AddComponent<engine::BoxCollider2D>();
              area.size = {10.0f, 10.0f};
              // A trigger reports the hero standing in it without pushing him out, which a solid
              // box round the origin would do.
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
    // Kept last for the order of construction: the world must exist before the rig, and the
    // pointers must get their nullptr before the set-up function fills them, not after.
    TowerRig rig;
};

} // namespace

TEST(IcePuzzleControllerTest, MovingOnTheIceSlidesOnWithTheHeroSwitchedOff) {
    IceRink rink;
    rink.world.StepFrames(3);
    EXPECT_FALSE(rink.room->Slide().IsSliding()) << "standing still on the ice";
    // Gives the mover a movement directly, in place of player input; the room picks it up during
    // the next frames.
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(3);
    ASSERT_TRUE(rink.room->Slide().IsSliding());
    EXPECT_FALSE(rink.rig.hero->Enabled());
    EXPECT_FALSE(rink.mover->Enabled());
    EXPECT_FALSE(rink.animator->Enabled());
    // Several frames have passed on the ice, yet the loop sound was started once and not again
    // with each frame.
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
    // The hero is still on the ice and no new movement is given, so a slide here could only come
    // from the movement he had before the rock.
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
    // Without a running slide the checks below would pass on a hero who was never switched off.
    ASSERT_TRUE(rink.room->Slide().IsSliding());
    rink.room->GetObject().SetActive(false);
    EXPECT_TRUE(rink.rig.hero->Enabled());
    EXPECT_TRUE(rink.mover->Enabled());
    EXPECT_TRUE(rink.animator->Enabled());
    // The body has to be stopped as well: with the slide gone, a velocity left on it would carry
    // the hero on.
    EXPECT_EQ(rink.body->Velocity(), engine::Vector2{});
}

TEST(IcePuzzleControllerTest, TheCurrentSectionsResetEndsTheSlide) {
    IceRink rink;
    rink.room->playerPosToResetPhase2 = {2.0f, 3.0f, 0.0f};
    // Sections count from zero, so 1 picks playerPosToResetPhase2.
    rink.room->ChangePhase(1);
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(2);
    rink.room->ResetPlayerCurrentPhase();
    EXPECT_FALSE(rink.room->Slide().IsSliding());
    const engine::Vector3 at = rink.rig.hero->GetTransform().Position();
    EXPECT_NEAR(at.y, 3.0f, 0.02f);
    // The tolerance of 0.02 leaves room for the 0.01 by which stopping a slide shifts the hero
    // against his facing.
    EXPECT_NEAR(at.x, 2.0f, 0.02f) << "the section's start, give or take the rock's nudge";
}

// The wait is bracketed rather than measured: at 0.3 s the hero is still switched off, at 0.5 s he
// has control again. During it the slide is already over, so the room must keep the movement still
// stored in the mover from starting another one.
TEST(IcePuzzleControllerTest, TheSlowStopPushesZadBackAndGivesControlBackOnlyAfterAMoment) {
    IceRink rink;
    // Sets the facing explicitly, since the push goes against the facing: facing right, he is
    // moved 0.25 to the left.
    rink.mover->ExternalChangeDirection(Enums::Direction::Right);
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(2);
    ASSERT_TRUE(rink.room->Slide().IsSliding());
    // Read after the slide has begun, so the distance slid so far does not enter the comparison.
    const float x = rink.rig.hero->GetTransform().Position().x;
    // The stop is called by its name as text, so renaming the method breaks this at run time and
    // not at compile time; the assert catches that.
    ASSERT_TRUE(rink.room->GetObject().SendMessage("StopSlidingSlowly"));
    EXPECT_FALSE(rink.room->Slide().IsSliding());
    // No frame runs between the message and this check, so the push must be done at once and not
    // after the wait.
    EXPECT_NEAR(rink.rig.hero->GetTransform().Position().x, x - 0.25f, 1e-4f) << "against his facing";
    EXPECT_EQ(rink.rig.Played("LV_05_TOWER_SNOW_SLIDE_LOOP"), 1);
    rink.world.StepSeconds(0.3f);
    EXPECT_FALSE(rink.room->Slide().IsSliding()) << "his old movement starts no slide while he waits";
    EXPECT_FALSE(rink.rig.hero->Enabled());
    EXPECT_FALSE(rink.mover->Enabled());
    EXPECT_EQ(rink.body->Velocity(), engine::Vector2{}) << "he stands where the push left him";
    rink.world.StepSeconds(0.2f);
    EXPECT_TRUE(rink.rig.hero->Enabled());
    EXPECT_TRUE(rink.mover->Enabled());
    EXPECT_TRUE(rink.animator->Enabled());
    EXPECT_FLOAT_EQ(rink.mover->Velocity(), 4.0f);
    rink.mover->CurrentMovement({0.0f, 1.0f});
    rink.world.StepFrames(2);
    EXPECT_TRUE(rink.room->Slide().IsSliding()) << "the next movement slides again";
    // A slide starts the sound only when it is not already playing, so a second start shows that
    // the slow stop had ended the first.
    EXPECT_EQ(rink.rig.Played("LV_05_TOWER_SNOW_SLIDE_LOOP"), 2) << "the stop ended the sound";
}

TEST(IcePuzzleControllerTest, LeavingTheRoomDuringTheSlowStopGivesControlBackAtOnce) {
    IceRink rink;
    rink.mover->CurrentMovement({1.0f, 0.0f});
    rink.world.StepFrames(2);
    rink.room->GetObject().SendMessage("StopSlidingSlowly");
    // Comes right after the message, in the middle of the wait, so the rest of the slow stop must
    // be finished here instead of by later frames.
    rink.room->GetObject().SetActive(false);
    EXPECT_TRUE(rink.rig.hero->Enabled());
    EXPECT_TRUE(rink.mover->Enabled());
    EXPECT_TRUE(rink.animator->Enabled());
}

namespace {

// The rink with its hidden path: a tile map under the path object, and the camera that shows it.
struct RinkWithPath : IceRink {
    // The base constructor has already run the world for 0.6 s, so these references reach a room
    // that has started; the tests therefore rely on it reading them when the reveal begins.
    RinkWithPath() {
        engine::Object& pathObject = rig.CreateObject("Path");
        tiles = &pathObject.CreateChild("PathTiles").AddComponent<engine::Tilemap>();
        // The path starts hidden and the tiles sit on a child object, so the room has to activate
        // the parent and find the tile map below it.
        pathObject.SetActive(false);
        camera = &rig.CreateHidden("PathCamera");
        room->path = engine::Ref<engine::Object>(&pathObject);
        room->pathCamera = engine::Ref<engine::Object>(camera);
    }
    engine::Tilemap* tiles = nullptr;
    engine::Object* camera = nullptr;
};

} // namespace

// The reveal has two parts: about two seconds in which the path is active but fully transparent,
// then a fade that adds 0.003 to the alpha with each frame. From 0 to 1 this takes about 334
// frames. The camera and the hold on the hero last until the fade is done.
TEST(IcePuzzleControllerTest, ThePathFadesInUnderItsCameraWhileZadWaits) {
    RinkWithPath rink;
    ASSERT_TRUE(rink.room->GetObject().SendMessage("RevealPathSlowly"));
    EXPECT_TRUE(rink.room->path->ActiveSelf());
    EXPECT_TRUE(rink.camera->ActiveSelf());
    EXPECT_TRUE(rink.rig.Holds(IcePuzzleController::HeroKey));
    // Stops just short of the two seconds; the next 0.1 s crosses them, so the start of the fade
    // is pinned to that gap.
    rink.world.StepSeconds(1.95f);
    EXPECT_EQ(rink.tiles->color.a, 0.0f) << "nothing shows for the first two seconds";
    rink.world.StepSeconds(0.1f);
    const float started = rink.tiles->color.a;
    EXPECT_GT(started, 0.0f);
    // Counted in frames because the fade goes by frames and not by seconds: 100 * 0.003 = 0.3.
    rink.world.StepFrames(100);
    EXPECT_NEAR(rink.tiles->color.a, started + 0.3f, 1e-3f) << "a little with every frame";
    EXPECT_TRUE(rink.rig.Holds(IcePuzzleController::HeroKey));
    rink.world.StepFrames(300);
    // 400 frames would add 1.2, so the exact 1 shows that the alpha is capped at full.
    EXPECT_EQ(rink.tiles->color.a, 1.0f);
    EXPECT_FALSE(rink.camera->ActiveSelf());
    EXPECT_FALSE(rink.rig.Holds(IcePuzzleController::HeroKey));
}

TEST(IcePuzzleControllerTest, LeavingTheRoomDuringTheRevealShowsThePathAndLetsZadGo) {
    RinkWithPath rink;
    rink.room->GetObject().SendMessage("RevealPathSlowly");
    // Half a second past the wait, so the reveal is cut off in its fade and not in its silent
    // part.
    rink.world.StepSeconds(2.5f);
    rink.room->GetObject().SetActive(false);
    // Switching the room off jumps to the finished state: the path stays revealed rather than half
    // transparent.
    EXPECT_EQ(rink.tiles->color.a, 1.0f);
    EXPECT_FALSE(rink.camera->ActiveSelf());
    EXPECT_FALSE(rink.rig.Holds(IcePuzzleController::HeroKey));
}
