/*
 * Follows the eagle's camera lesson through its phases: a start hold, a scripted walk with the
 * hero's controls off, and two spoken lines under a second hold. A phase takes something from the
 * hero and a later one gives it back, so the tests check the hold keys, the enabled flags and the
 * speed at each handover. The second test leaves in the middle of the walk and expects the same
 * things back without the lines having been spoken.
 */
#include "cinematics/tutorials/Eagle_TutorialCamera.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class EagleTutorialCameraTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    engine::InputInjector inject{world.runtime};
    RecordingDialogue box{1};

    // Waits 0.3 s, six frames here, so that the line is open and ready before the key goes down.
    // The two frames after the release let the routine move on and make the next call a separate
    // press.
    void Press() {
        world.StepSeconds(0.3f);
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(2);
    }
};

// The walk: the hero's controls and interaction are off, at speed 2; the meeting: two lines, then
// his own speed, his controls and his interaction back, every key released and the eagle's day on
// its new set.
TEST_F(EagleTutorialCameraTest, ZadWalksUpWithoutInteractionAndGetsEverythingBackAfterTheLines) {
    rig.hero->iniSpeed = 4.0f;
    rig.hero->movement->velocity = 4.0f;
    engine::Object& eagleObject = world.CreateObject("Eagle");
    NPCMainController& eagle = eagleObject.AddComponent<NPCMainController>();
    // The behaviours sit on the eagle's own object and are linked by hand, so the pause the lesson
    // sets can be read from day.
    NPC_Behaviours& day = eagleObject.AddComponent<NPC_Behaviours>();
    eagle.behaviours = engine::Ref<NPC_Behaviours>(&day);
    Eagle_TutorialCamera& tutorial = world.Spawn<Eagle_TutorialCamera>();
    tutorial.eagleController = engine::Ref<NPCMainController>(&eagle);
    WayPoint& walk = world.CreateObject("ZadWalk").AddComponent<WayPoint>();
    tutorial.zadWaypoint = engine::Ref<WayPoint>(&walk);

    tutorial.ActivateTutorial();
    EXPECT_TRUE(rig.hero->IsHeld(Eagle_TutorialCamera::StartKey));
    EXPECT_TRUE(day.areBehavioursPaused);
    // Long enough for the start phase to end. The hold under StartKey is gone by then, but the
    // hero is still not free: his controller and his interaction are disabled instead.
    world.StepSeconds(1.3f);
    EXPECT_FALSE(rig.hero->IsHeld(Eagle_TutorialCamera::StartKey));
    EXPECT_FALSE(rig.hero->Enabled());
    EXPECT_FALSE(rig.hero->playerInteraction->Enabled()) << "no interaction on the walk";
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, Eagle_TutorialCamera::WalkSpeed);

    // Reports the arrival directly, because the path made above has no waypoints to walk along.
    tutorial.ZadArrived();
    world.StepFrames(2);
    // His own speed is back before the first line opens, while TalkKey still keeps him in place.
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, 4.0f);
    EXPECT_TRUE(rig.hero->IsHeld(Eagle_TutorialCamera::TalkKey));
    Press();
    Press();
    world.StepFrames(3);
    // Neither line shows "full", so each text was complete when its press came and one press per
    // line was enough.
    EXPECT_EQ(box.trace, "open:Eagle_PhotoTutorial_01 arrow close open:Eagle_PhotoTutorial_02 arrow close");
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_TRUE(rig.hero->playerInteraction->Enabled());
    EXPECT_FLOAT_EQ(rig.hero->normalSpeed, 4.0f);
    EXPECT_FALSE(rig.hero->IsHeld(Eagle_TutorialCamera::TalkKey));
    EXPECT_FALSE(day.areBehavioursPaused);
    EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf()) << "pause and bag back before the camera";
}

// Leaving mid-walk gives the hero back his controls, his interaction and his speed.
TEST_F(EagleTutorialCameraTest, LeavingDuringTheWalkGivesTheHeroBack) {
    // No eagle and no path are assigned in this test, so giving the hero back must not depend on
    // either of them.
    rig.hero->iniSpeed = 4.0f;
    Eagle_TutorialCamera& tutorial = world.Spawn<Eagle_TutorialCamera>();
    tutorial.ActivateTutorial();
    world.StepSeconds(1.3f);
    ASSERT_FALSE(rig.hero->Enabled());
    // ZadArrived has not been called, so the cleanup on deactivation has to restore by itself what
    // the meeting would have restored.
    tutorial.GetObject().SetActive(false);
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_TRUE(rig.hero->playerInteraction->Enabled());
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, 4.0f);
    EXPECT_FALSE(rig.hero->IsHeld(Eagle_TutorialCamera::StartKey));
}

} // namespace
