/*
 * Follows the cascade from its delayed start, through the earthquake song, to the end of its
 * camera sequence. The rig adds a stopped-or-running water animator, two camera objects and a
 * trigger for event "21" to the lakes rig. Tests enter the zone by calling the player callbacks,
 * play the song through the static event and then step time, checking cameras, hero holds and
 * guide calls at chosen moments.
 */
#include "quests/lakes/ActivateCascade.h"
#include "quests/guide/CoronyaEventTrigger.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>

namespace {

struct CascadeRig : LakesRig {
    engine::Animator* water = nullptr;
    engine::Object* cascadeView = nullptr;
    engine::Object* bridgeView = nullptr;
    ActivateCascade* cascade = nullptr;

    explicit CascadeRig(bool lakesOpen) : LakesRig(lakesOpen) {
        water = &AnimatorWith("Cascade");
        cascadeView = &Flag("CascadeCamera", false);
        bridgeView = &Flag("BridgeCamera", false);
        engine::Object& spot = world.CreateObject("CascadeSpot");
        CoronyaEventTrigger& trigger = spot.AddComponent<CoronyaEventTrigger>();
        // "21" is in the lakes rig's event table, so the call made at the end can be seen in
        // guideCalls.
        trigger.eventIndex = "21";
        cascade = &spot.AddComponent<ActivateCascade>();
        cascade->animCascade = water;
        cascade->cameraCascade = cascadeView;
        cascade->cameraBridge = bridgeView;
        cascade->coronyaEvent = &trigger;
        world.StepFrames(1);
    }
};

TEST(ActivateCascadeTest, HalfASecondAfterStartTheCascadeRunsExactlyWhenTheLakesAreOpen) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        CascadeRig rig(open);
        // 0.6 s steps just past the half-second delay, so the animator shows its settled state.
        rig.world.StepSeconds(0.6f);
        EXPECT_EQ(rig.water->Enabled(), open);
        const int listeners = LakesRig::EarthquakeListeners();
        rig.cascade->OnPlayerEntered();
        // With the lakes open, entering adds no listener; with them closed it adds one. Leaving
        // must bring the count back to the start in both cases, even when nothing was added.
        EXPECT_EQ(LakesRig::EarthquakeListeners(), listeners + (open ? 0 : 1));
        rig.cascade->OnPlayerExit();
        EXPECT_EQ(LakesRig::EarthquakeListeners(), listeners);
    }
}

TEST(ActivateCascadeTest, EnteringTwiceStillRunsTheCascadeOnceForOneSong) {
    CascadeRig rig(false);
    rig.world.StepSeconds(0.6f);
    rig.cascade->OnPlayerEntered();
    rig.cascade->OnPlayerEntered();
    LakesRig::PlayEarthquake();
    // Time since the song: 5.5 s here, with the cascade in view, then 11.5 s with the bridge in
    // view, then 16 s with everything given back.
    rig.world.StepSeconds(5.5f);
    EXPECT_TRUE(rig.hero->IsHeld(ActivateCascade::HeroKey));
    EXPECT_TRUE(rig.water->Enabled());
    EXPECT_TRUE(rig.cascadeView->ActiveSelf());
    rig.world.StepSeconds(6.0f);
    EXPECT_FALSE(rig.cascadeView->ActiveSelf());
    EXPECT_TRUE(rig.bridgeView->ActiveSelf());
    rig.world.StepSeconds(4.5f);
    EXPECT_FALSE(rig.bridgeView->ActiveSelf());
    EXPECT_TRUE(rig.HeroFree());
    EXPECT_FALSE(rig.cascade->IsListening());
    // A second subscription from the double entry would show up here as a second "21".
    EXPECT_EQ(rig.guideCalls, std::vector<std::string>{"21"});
}

TEST(ActivateCascadeTest, CutShortItGivesBackTheHeroAndTheView) {
    CascadeRig rig(false);
    rig.cascade->OnPlayerEntered();
    LakesRig::PlayEarthquake();
    // Six seconds in, the sequence is under way with the hero held, so switching the object off
    // has something to undo.
    rig.world.StepSeconds(6.0f);
    ASSERT_TRUE(rig.cascade->IsRunning());
    rig.cascade->GetObject().SetActive(false);
    rig.world.StepFrames(1);
    EXPECT_TRUE(rig.HeroFree());
    EXPECT_FALSE(rig.cascadeView->ActiveSelf());
}

TEST(ActivateCascadeTest, ActivateObjsOpensTheLakes) {
    CascadeRig rig(false);
    engine::Object& shown = rig.Flag("Shown", false);
    engine::Object& hidden = rig.Flag("Hidden", true);
    rig.cascade->objsToEnable = {engine::Ref<engine::Object>(&shown)};
    rig.cascade->objsToDisable = {engine::Ref<engine::Object>(&hidden)};
    // Called directly, with no song and no wait: it flips both lists and writes the unlocked flag
    // to the save record at once.
    rig.cascade->ActivateObjs();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_EQ(SaveData::current().areLakesUnlocked, 1);
}

} // namespace
