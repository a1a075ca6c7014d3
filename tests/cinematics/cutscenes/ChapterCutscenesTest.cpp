/*
 * Plays four chapter cutscenes in a hub world and checks the state each leaves in the clock, the
 * save data, the hub's flags and the hero. A test sets the save and the hub flag first and then
 * spawns the cutscene, since some of them begin on their own when they find their flag raised. It
 * steps the world past the cutscene's waits and reads the results. Where a test spawns another
 * cutscene of the same kind, the earlier object is often switched off first so that the two do not
 * overlap.
 */
#include "cinematics/cutscenes/ActivateCutsceneCementeryEpilogue.h"
#include "cinematics/cutscenes/CinematicGoldenStar.h"
#include "cinematics/cutscenes/OwlTutorialCutsceneController.h"
#include "cinematics/cutscenes/ZadDadEnteringCutsceneController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FatherArrivalTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    // Declared before rig, whose callback fills it in; declared after, its null initializer would
    // wipe the pointer again.
    TimeController* clock = nullptr;
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}, [this](HubRig& r) {
                   clock = &r.CreateObject("Clock").AddComponent<TimeController>();
                   clock->startingHours = 15;
                   // One second of play is one hour on the clock, so the waits below translate
                   // directly into hours.
                   clock->minutesPerSecond = 60.0f;
                   r.hub->timeController = clock;
               }};
};

// During the arrival the clock stands at midnight; after it, the clock runs again from the whole hour
// it showed, whether the track ends or the scene goes in the middle of it.
TEST_F(FatherArrivalTest, TheClockWaitsAtMidnightAndRunsAgainFromTheHourItShowed) {
    for (bool sceneGoes : {false, true}) {
        SCOPED_TRACE(sceneGoes ? "the scene goes mid-track" : "the track ends");
        // Sets the hour again for each pass, because the first pass leaves the clock at 16.
        clock->SetTime(15);
        clock->SetEnabled(true);
        world.StepSeconds(0.5f); // half an hour past three
        rig.hub->showZadDadEnterVillageScene = true;
        ZadDadEnteringCutsceneController& play = world.Spawn<ZadDadEnteringCutsceneController>();
        play.StartCutscene();
        // Only the whole hour is kept: the clock showed 15:30 here and comes back as 15:00, which
        // is why the minutes are checked to be 0 at the end.
        EXPECT_EQ(play.currentHour, 15);
        EXPECT_EQ(clock->CurrentHours(), 0) << "midnight";
        EXPECT_TRUE(rig.hero->IsHeld(ZadDadEnteringCutsceneController::HoldKey));
        world.StepSeconds(2.0f);
        EXPECT_EQ(clock->CurrentHours(), 0) << "the clock does not run";
        EXPECT_EQ(clock->CurrentMinutes(), 0);
        if (sceneGoes) {
            // Switching the object off stands in for the scene going away. EndCutscene is not
            // called on this path, so giving back the clock and the hero must also work from here.
            play.GetObject().SetActive(false);
        } else {
            play.EndCutscene();
            EXPECT_EQ(rig.hub->RoomSaveIndex, ZadDadEnteringCutsceneController::NextFloor);
            EXPECT_FALSE(rig.hub->showZadDadEnterVillageScene);
        }
        EXPECT_EQ(clock->CurrentHours(), 15);
        EXPECT_EQ(clock->CurrentMinutes(), 0);
        EXPECT_TRUE(clock->Enabled());
        EXPECT_FALSE(rig.hero->IsHeld(ZadDadEnteringCutsceneController::HoldKey));
        // Sixty game minutes pass in this second, taking the clock from 15:00 to 16:00.
        world.StepSeconds(1.0f);
        EXPECT_EQ(clock->CurrentHours(), 16) << "and runs on";
    }
}

class OwlTutorialTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
};

// Earl's heart at the end of his tutorial: a missing record is made and raised to 1; level 3 stays 3
// and still gives a heart; above 3 no heart is given and the game still goes back to the hub.
TEST_F(OwlTutorialTest, TheHeartGiftFollowsEarlsLevelAndTheHeroGoesBackToTheHub) {
    // The second case puts another friend's record before Earl's, so the right one has to be found
    // by its name and not by its place in the list.
    const struct {
        const char* name;
        std::vector<FriendshipLevel> before;
        int levelAfter;
        int heartsGiven;
    } cases[] = {
        {"no record of Earl", {}, 1, 1},
        {"Earl at 0 beside another friend", {{"NPC_DOG_01", 2, 0}, {"NPC_OWL_01", 0, 0}}, 1, 1},
        {"Earl at 3", {{"NPC_OWL_01", 3, 0}}, 3, 1},
        {"Earl at 4", {{"NPC_OWL_01", 4, 0}}, 4, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SaveData::current().FriendshipLevels = test.before;
        SaveData::current().HeartsCollected = 5;
        // Any room other than 14 would do; starting from 20 makes the move to 14 visible.
        rig.hub->RoomSaveIndex = 20;
        rig.hub->showOwlTutorialScene = true;
        OwlTutorialCutsceneController& play = world.Spawn<OwlTutorialCutsceneController>();
        world.StepSeconds(0.6f);
        EXPECT_FALSE(rig.hub->showOwlTutorialScene);
        EXPECT_TRUE(rig.hero->IsHeld(OwlTutorialCutsceneController::HeartTutoKey));
        // The hero is both held by key and disabled during the tutorial, so both have to be undone
        // on the way back.
        EXPECT_FALSE(rig.hero->Enabled());
        EXPECT_EQ(SaveData::current().tutorialHeartDoorActive, 1);

        play.GoBackToTower(); // the heart's pictures are over
        world.StepSeconds(2.0f);
        // Stays -1 when no record of Earl exists, so a missing record cannot pass for level 0.
        int level = -1;
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == "NPC_OWL_01") level = record.level;
        EXPECT_EQ(level, test.levelAfter);
        EXPECT_EQ(SaveData::current().HeartsCollected, 5 + test.heartsGiven);
        EXPECT_EQ(rig.hub->RoomSaveIndex, 14);
        EXPECT_FALSE(rig.hero->IsHeld(OwlTutorialCutsceneController::HeartTutoKey));
        EXPECT_TRUE(rig.hero->Enabled());
        EXPECT_TRUE(rig.hero->allowOpenUI());
        // Switched off so that this tutorial does not act during the next case.
        play.GetObject().SetActive(false);
    }
}

TEST_F(OwlTutorialTest, TheChapter3BadgeShowsOnlyInChapter2AndTheFlagDownLeavesAllAlone) {
    OwlTutorialCutsceneController& play = world.Spawn<OwlTutorialCutsceneController>();
    // The hub's tutorial flag was never raised in this test, so the spawned cutscene must stay
    // idle and leave the hero enabled.
    world.StepFrames(2);
    EXPECT_FALSE(play.IsRunning());
    EXPECT_TRUE(rig.hero->Enabled());
    // Covers chapters on both sides of 2: the badge must neither skip chapter 1 ahead nor pull
    // chapter 5 back to 3.
    for (int chapter : {1, 3, 5}) {
        SaveData::current().currentChapter = chapter;
        play.ShowChapter3Badge();
        EXPECT_EQ(SaveData::current().currentChapter, chapter);
    }
    SaveData::current().currentChapter = 2;
    play.ShowChapter3Badge();
    EXPECT_EQ(SaveData::current().currentChapter, 3);
}

class GoldenStarTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
};

// The video's end ends the night before the glass is given; afterwards the stop event holds
// neither handler, so a later video neither ends the night again nor gives a second glass. The
// hero stays frozen from the handing-over to the badge.
TEST_F(GoldenStarTest, TheNightEndsBeforeTheGlassAndALaterVideoChangesNothing) {
    SaveData::current().isAlwaysNightModeEnabled = 1;
    auto glass = std::make_shared<ItemData>();
    glass->id = ItemData::goldenGlassId;
    glass->name = "Golden Magnifying Glass";
    // -1 means that the night never ended. The probe copies the glass flag at the moment the night
    // ends, so 0 afterwards shows that the glass had not been given by then.
    int glassWhenNightEnded = -1;
    engine::Subscription probe = rig.hub->OnDisableAlwaysNightMode.Subscribe(
        [&] { glassWhenNightEnded = SaveData::current().isGoldenGlassOnBag; });
    CinematicGoldenStar& star = world.Spawn<CinematicGoldenStar>();
    star.goldenGlass = glass;
    world.StepFrames(1);
    star.GiveStars();
    // Ten checks half a second apart, at 0 to 4.5 s, each made before its step. With the extra
    // second below, the results are read 6 s after the handing-over.
    for (float t = 0.0f; t < 5.0f; t += 0.5f) {
        EXPECT_TRUE(!rig.hero->allowOpenUI()) << "frozen at " << t << " s";
        world.StepSeconds(0.5f);
    }
    world.StepSeconds(1.0f);
    EXPECT_EQ(glassWhenNightEnded, 0) << "the night ends first";
    EXPECT_EQ(SaveData::current().isAlwaysNightModeEnabled, 0);
    EXPECT_EQ(SaveData::current().isGoldenGlassOnBag, 1);
    EXPECT_EQ(SaveData::current().currentChapter, 5);
    EXPECT_FALSE(rig.hero->IsHeld(CinematicGoldenStar::HoldKey)) << "the badge holds him now, on its own key";

    // Both flags are put back to their values from before the gift, so a handler still attached to
    // the stop event would visibly change them.
    SaveData::current().isAlwaysNightModeEnabled = 1;
    SaveData::current().isGoldenGlassOnBag = 0;
    rig.hub->eventWhenVideoStops.Invoke();
    // Long enough for a delayed gift to show up as well.
    world.StepSeconds(3.5f);
    EXPECT_EQ(SaveData::current().isAlwaysNightModeEnabled, 1);
    EXPECT_EQ(SaveData::current().isGoldenGlassOnBag, 0);
}

TEST_F(GoldenStarTest, TheEpiloguePlaysOncePerWonBattleAndLetsTheHeroGo) {
    ActivateCutsceneCementeryEpilogue& idle = world.Spawn<ActivateCutsceneCementeryEpilogue>();
    world.StepSeconds(1.0f);
    EXPECT_TRUE(rig.hero->allowOpenUI()) << "no flag, nobody frozen";
    EXPECT_FALSE(world.log.Contains("The epilogue's video plays"));
    // Switched off before the flag goes up, so only the newly spawned cutscene can react to it.
    idle.GetObject().SetActive(false);

    rig.hub->creditsAfterBossFight = true;
    world.Spawn<ActivateCutsceneCementeryEpilogue>();
    world.StepFrames(1);
    EXPECT_FALSE(rig.hub->creditsAfterBossFight) << "cleared before the video";
    world.StepSeconds(3.0f);
    EXPECT_EQ(SaveData::current().currentChapter, 6);
    EXPECT_FALSE(rig.hero->IsHeld(ActivateCutsceneCementeryEpilogue::HoldKey))
        << "a video that ends at once leaves him free of the epilogue's key";
    // The flag is down again by now, so this one must stay idle; the count of 1 covers all three
    // cutscenes of the test.
    world.Spawn<ActivateCutsceneCementeryEpilogue>();
    world.StepSeconds(2.0f);
    EXPECT_EQ(world.log.Count("The epilogue's video plays"), 1);
}

} // namespace
