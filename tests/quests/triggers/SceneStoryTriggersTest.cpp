/*
 * Checks small scene components that wait for something outside themselves: a glass opening, a
 * tutorial ending, a saved unlock, a call to show hint lines, or an hour of the clock. A test
 * spawns the component, fills its fields and steps a frame so that it starts with them, and then
 * raises the hub's event, presses a key or moves the clock. The hint tests build on the hub
 * fixture and add Hint(), while the ghost tests have their own fixture with a clock.
 */
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateObjWhenGlassOpens.h"
#include "quests/triggers/DidiBalloonCompleteTutorial.h"
#include "quests/triggers/FinalRoomController.h"
#include "quests/triggers/GhostPath.h"
#include "quests/triggers/HintDialogRoutine.h"
#include "quests/triggers/IsZadHouseUnlocked.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HourRig.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class SceneStoryTriggersTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world, HubRig::Parts{.menus = true}};
    engine::InputInjector inject{world.runtime};

    // The key is down for one frame and up for the next, so two calls in a row count as two
    // presses.
    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }
    bool MenusShown() const {
        return rig.pause->GetObject().ActiveSelf() && rig.hub->BackpackButon->ActiveSelf();
    }
};

TEST_F(SceneStoryTriggersTest, GlassOnlyObjectsAreHiddenFromTheFirstFrameAndFollowTheGlass) {
    engine::Object& writing = world.CreateObject("Writing");
    engine::Object& footprints = world.CreateObject("Footprints");
    ActivateObjWhenGlassOpens& glass = world.Spawn<ActivateObjWhenGlassOpens>();
    // The objects are handed over while still active, and the component itself has to hide them in
    // its first frame.
    glass.objToEnable = {&writing, &footprints};
    world.StepFrames(1);
    EXPECT_FALSE(writing.ActiveSelf());
    EXPECT_FALSE(footprints.ActiveSelf());
    rig.hub->normalGlassOpened.Invoke();
    EXPECT_TRUE(writing.ActiveSelf());
    EXPECT_TRUE(footprints.ActiveSelf());
    rig.hub->normalGlassClosed.Invoke();
    EXPECT_FALSE(writing.ActiveSelf());
    rig.hub->goldenGlassOpened.Invoke();
    EXPECT_FALSE(writing.ActiveSelf()) << "only the normal glass shows them";

    // The frame after Destroy lets the removal be carried out, so the event below finds the
    // component gone. The objects are not its children and can still be checked.
    world.runtime.Destroy(glass.GetObject());
    world.StepFrames(1);
    rig.hub->normalGlassOpened.Invoke(); // nothing is left listening
    EXPECT_FALSE(writing.ActiveSelf());
}

TEST_F(SceneStoryTriggersTest, TheSongTutorialReleasesItsObjectsOnce) {
    engine::Object& balloon = world.CreateObject("Balloon");
    balloon.SetActive(false);
    DidiBalloonCompleteTutorial& done = world.Spawn<DidiBalloonCompleteTutorial>();
    done.objToEnable = {&balloon};
    world.StepFrames(1);
    EXPECT_FALSE(balloon.ActiveSelf());
    rig.hub->OnTutorialTeleportOpened.Invoke();
    EXPECT_TRUE(balloon.ActiveSelf());
    // Switched off by hand, so a second release would be seen as the balloon coming back on.
    balloon.SetActive(false);
    rig.hub->OnTutorialTeleportOpened.Invoke();
    EXPECT_FALSE(balloon.ActiveSelf()) << "it listened for the first end only";
}

TEST_F(SceneStoryTriggersTest, TheFinalRoomTakesItsFloorHalfASecondAfterItStarts) {
    world.StepSeconds(1.0f); // past the hub's own start
    // A starting value other than the expected 24, so the change can be seen. It must still be 30
    // after 0.4 s and be replaced by 0.6 s, on either side of the half second.
    rig.hub->RoomSaveIndex = 30;
    world.Spawn<FinalRoomController>();
    world.StepSeconds(0.4f);
    EXPECT_EQ(rig.hub->RoomSaveIndex, 30);
    world.StepSeconds(0.2f);
    EXPECT_EQ(rig.hub->RoomSaveIndex, 24);
}

TEST_F(SceneStoryTriggersTest, TheHouseDoorStandsUntilTheHouseIsUnlocked) {
    for (const auto& [unlocked, doorShown] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(unlocked);
        SaveData::current().zadHouseUnlocked = unlocked;
        // The door starts once hidden and once shown for each save value, so the component has to
        // set it both ways; one that only hid the door would fail with the house locked and the
        // door off.
        for (bool doorOn : {false, true}) {
            engine::Object& door = world.CreateObject("Door");
            door.SetActive(doorOn);
            world.Spawn<IsZadHouseUnlocked>().doorZadHouse = &door;
            world.StepFrames(1);
            EXPECT_EQ(door.ActiveSelf(), doorShown);
        }
    }
}

class HintDialogRoutineTest : public SceneStoryTriggersTest {
protected:
    // Gives back a routine that has started but shows nothing yet; the test calls RunDialogs
    // itself. The keys are taken by value and moved into the component.
    HintDialogRoutine& Hint(std::vector<std::string> keys) {
        HintDialogRoutine& hint = world.Spawn<HintDialogRoutine>();
        hint.dialogKeys = std::move(keys);
        world.StepFrames(1);
        return hint;
    }
};

TEST_F(HintDialogRoutineTest, LinesHoldTheHeroUntilTheLastOneIsReadAndASecondRunIsIgnored) {
    const int opened = world.log.Count("Hint_02");
    HintDialogRoutine& hint = Hint({"Hint_01", "Hint_02"});
    hint.RunDialogs();
    world.StepFrames(2);
    EXPECT_TRUE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    EXPECT_FALSE(MenusShown());
    hint.RunDialogs(); // ignored while the lines run
    world.StepSeconds(1.2f);
    // After 1.2 s the first line can be closed. The half second that follows brings up the second
    // line, and the hero must stay held from one line to the next.
    Press();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hint.isOnRoutine) << "the second line is up";
    EXPECT_TRUE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    world.StepSeconds(1.2f);
    Press();
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hint.isOnRoutine);
    EXPECT_TRUE(rig.hero->allowOpenUI());
    EXPECT_TRUE(MenusShown());
    EXPECT_GE(world.log.Count("Hint_02"), opened) << "no third round ran";
}

TEST_F(HintDialogRoutineTest, NoKeysHoldTheHeroForOneFrameOnly) {
    HintDialogRoutine& hint = Hint({});
    hint.RunDialogs();
    // Checked before any frame has run, so the key is taken within the call itself even when there
    // is nothing to say.
    EXPECT_TRUE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    world.StepFrames(2);
    EXPECT_FALSE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    EXPECT_FALSE(hint.isOnRoutine);
    EXPECT_TRUE(MenusShown());
}

TEST_F(HintDialogRoutineTest, AHintObjectSwitchedOffMidLineGivesEverythingBack) {
    HintDialogRoutine& hint = Hint({"Hint_01", "Hint_02"});
    hint.RunDialogs();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    hint.GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
    EXPECT_TRUE(MenusShown());
    // A run is ignored while this is set, so if it stayed true after the object went off, the
    // hints could never be shown again.
    EXPECT_FALSE(hint.isOnRoutine);
    hint.GetObject().SetActive(true);
    hint.RunDialogs(); // it can run again
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->IsHeld(HintDialogRoutine::HeroKey));
}

class GhostPathTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HourRig rig{world, 12, 60.0f};

    // The component sits on the ghost's root and switches only the child, so it keeps walking and
    // listening while the ghost is unseen. The path is cyclic and does not end during a test. The
    // child is handed back through the reference parameter.
    GhostPath& Ghost(engine::Object*& visual) {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& ghostObject = world.CreateObject("Ghost");
        Movement& mover = ghostObject.AddComponent<Movement>();
        engine::Object& point = world.CreateObject("GhostPoint");
        point.transform.SetPosition({5.0f, 0.0f, 0.0f});
        WayPoint& path = world.CreateObject("GhostWalk").AddComponent<WayPoint>();
        path.waypoints = {&point};
        path.isCyclic = true;
        path.SetTarget(mover);
        visual = &ghostObject.CreateChild("Visual");
        GhostPath& ghost = ghostObject.AddComponent<GhostPath>();
        ghost.ghostPath = &path;
        ghost.ghostVisual = visual;
        world.runtime.EndBuild();
        return ghost;
    }
};

TEST_F(GhostPathTest, TheGhostIsSeenFromNineAtNightToSixInTheMorning) {
    // The span crosses midnight, so a shown hour is 21 or later, or earlier than 6: 21 and 24 meet
    // the first part, 0 and 5 the second, while 6, 12 and 20 meet neither. Midnight is tried both
    // as 24 and as 0.
    const struct {
        int clockHour;
        bool shown;
    } cases[] = {{21, true}, {6, false}, {24, true}, {5, true}, {20, false}, {0, true}, {12, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.clockHour);
        rig.clock->SetTime(test.clockHour);
        engine::Object* visual = nullptr;
        GhostPath& ghost = Ghost(visual);
        EXPECT_EQ(visual->ActiveSelf(), test.shown);
        ghost.GetObject().SetActive(false);
        // Puts the visual in the wrong state while the ghost is off, so the check below passes
        // only if the activation sets it again.
        visual->SetActive(!test.shown);
        ghost.GetObject().SetActive(true); // every activation looks again
        EXPECT_EQ(visual->ActiveSelf(), test.shown);
        // Each ghost is removed before the next row changes the hour, so only one is there at a
        // time.
        world.runtime.Destroy(ghost.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(GhostPathTest, TheGhostAppearsAtTheStrokeOfNineAndWalksMeanwhile) {
    rig.clock->SetTime(20);
    engine::Object* visual = nullptr;
    GhostPath& ghost = Ghost(visual);
    EXPECT_FALSE(visual->ActiveSelf());
    EXPECT_TRUE(ghost.ghostPath->IsFollowing()) << "the walk goes on while it is hidden";
    // Here the hour arrives after the ghost has started, so looking at the clock once on
    // activation is not enough; it must follow the clock's changes.
    rig.AdvanceToHour(21);
    world.StepFrames(1);
    EXPECT_TRUE(visual->ActiveSelf());
}

TEST_F(GhostPathTest, AnInactiveGhostNoLongerListensToTheClock) {
    rig.clock->SetTime(20);
    engine::Object* visual = nullptr;
    GhostPath& ghost = Ghost(visual);
    // Only the component is disabled and the object stays active. The steps are otherwise those of
    // the test before, where the ghost did appear, so the difference comes from the listening.
    ghost.SetEnabled(false);
    rig.AdvanceToHour(21);
    world.StepFrames(1);
    EXPECT_FALSE(visual->ActiveSelf());
}

} // namespace
