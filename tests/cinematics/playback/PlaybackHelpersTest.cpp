/*
 * Exercises the small components that cutscene tracks rely on: moving and holding the hero from a
 * track, hiding a finished director, choosing the camera blend at a scene's start, and recycling
 * clouds. Components that read their references on activation are built on an inactive holder,
 * filled in, and only then activated. The others are spawned directly and called or stepped by
 * hand.
 */
#include "cinematics/playback/CinematicCloundsController.h"
#include "cinematics/playback/CutsceneController.h"
#include "cinematics/playback/IntroCameraEasing.h"
#include "cinematics/playback/PlayerRemoteControl.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Object.h"
#include "engine/video/PlayableDirector.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class PlaybackHelpersTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    engine::Vector3 HeroAt() const { return rig.hero->GetObject().transform.Position(); }
};

TEST_F(PlaybackHelpersTest, TheRemoteControlMovesAwayStepByStepAndBackToOneSpot) {
    PlayerRemoteControl& remote = world.Spawn<PlayerRemoteControl>();
    rig.hero->GetObject().transform.SetPosition({1.0f, 2.0f, 0.0f});
    // Each call adds 20 on all three axes to wherever the hero stands, so two calls take {1, 2, 0}
    // to {41, 42, 40}.
    remote.MovePlayerAway();
    remote.MovePlayerAway();
    EXPECT_FLOAT_EQ(HeroAt().x, 41.0f);
    EXPECT_FLOAT_EQ(HeroAt().y, 42.0f);
    EXPECT_FLOAT_EQ(HeroAt().z, 40.0f);
    // The way back goes to a fixed spot and not by an offset, so a second call must give the same
    // position.
    for (int twice = 0; twice < 2; ++twice) {
        remote.MovePlayerToStartPos();
        EXPECT_FLOAT_EQ(HeroAt().x, 47.81f);
        EXPECT_FLOAT_EQ(HeroAt().y, -23.32f);
    }
    remote.PlaceZadOnIntroCinematic();
    EXPECT_FLOAT_EQ(HeroAt().x, 1.44f);
    EXPECT_TRUE(world.log.Contains("SendPlayerAway"));
    EXPECT_TRUE(world.log.Contains("ReturnPlayer"));

    remote.UseRemoteDirection();
    EXPECT_TRUE(rig.hero->GetUsingRemoteDirection());
    remote.StopRemoteDirection();
    EXPECT_FALSE(rig.hero->GetUsingRemoteDirection());

    remote.StopPlayer();
    EXPECT_TRUE(rig.hero->IsHeld(PlayerRemoteControl::HeroKey));
    // No resume call comes first: the deactivation itself has to drop the hold, or the hero would
    // stay frozen after an interrupted track.
    remote.GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(PlayerRemoteControl::HeroKey)) << "a track cut short lets the hero go";
}

// Raises the stopped event by hand, so no timeline has to be played. The other director shows that
// the wrapper compares the sender and does not hide whichever track happens to stop.
TEST_F(PlaybackHelpersTest, OnlyTheWatchedTrackIsHiddenHalfASecondAfterItStops) {
    engine::PlayableDirector& watched = world.Spawn<engine::PlayableDirector>();
    engine::PlayableDirector& other = world.Spawn<engine::PlayableDirector>();
    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& holder = world.CreateObject("Wrapper");
    holder.SetActive(false);
    CutsceneController& wrapper = holder.AddComponent<CutsceneController>();
    // Assigned while the holder is inactive, so the wrapper already knows its director when it
    // wakes.
    wrapper.cutSceneDirector = &watched;
    holder.SetActive(true);
    world.runtime.EndBuild();

    other.stopped.Invoke(other);
    // Twice the half-second delay, so a hide wrongly set off by the other director would have
    // happened by now.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(other.GetObject().ActiveSelf());
    EXPECT_TRUE(watched.GetObject().ActiveSelf());
    watched.stopped.Invoke(watched);
    // Steps to 0.4 s and then to 0.6 s, one on each side of the half second, to pin down the delay
    // without depending on a single frame.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(watched.GetObject().ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(watched.GetObject().ActiveSelf());

    wrapper.StopPlayerActions();
    EXPECT_TRUE(rig.hero->IsHeld(CutsceneController::HeroKey));
    wrapper.ResumePlayeActions();
    EXPECT_FALSE(rig.hero->IsHeld(CutsceneController::HeroKey));
}

TEST_F(PlaybackHelpersTest, TheOpeningCutsAndEveryOtherStartBlends) {
    // Each pass makes its own brain and its own easing component, because the blend is chosen once
    // at the start from showIntroScene.
    for (bool intro : {true, false}) {
        rig.hub->showIntroScene = intro;
        engine::CameraBrain& brain = world.Spawn<engine::CameraBrain>();
        // Different from both expected results, 0 for a cut and 1 for a blend, so a component that
        // did nothing would fail in either pass.
        brain.defaultBlend.time = 2.0f;
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& holder = world.CreateObject("Easing");
        holder.SetActive(false);
        holder.AddComponent<IntroCameraEasing>().brain = &brain;
        holder.SetActive(true);
        world.runtime.EndBuild();
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(brain.defaultBlend.time, intro ? 0.0f : 1.0f)
            << (intro ? "the opening" : "a later start");
    }
}

// One cloud starts beyond the end marker and one between the markers. The first must take the
// start marker's whole position, its height of 3 included, while the second keeps its own height
// of 4.
TEST_F(PlaybackHelpersTest, ACloudPastTheEndStartsAgainAtTheFirstMarker) {
    engine::Object& start = world.CreateObject("InitialPos");
    start.transform.SetPosition({-10.0f, 3.0f, 0.0f});
    engine::Object& end = world.CreateObject("EndPos");
    end.transform.SetPosition({10.0f, 3.0f, 0.0f});
    engine::Object& beyond = world.CreateObject("CloudBeyond");
    beyond.transform.SetPosition({12.0f, 5.0f, 0.0f});
    engine::Object& drifting = world.CreateObject("CloudDrifting");
    drifting.transform.SetPosition({0.0f, 4.0f, 0.0f});
    CinematicCloundsController& clouds = world.Spawn<CinematicCloundsController>();
    clouds.InitialPos = &start;
    clouds.EndPos = &end;
    clouds.ObjectsToMove = {&beyond, &drifting};
    clouds.speed = 6.0f;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(beyond.transform.Position().x, -10.0f);
    EXPECT_FLOAT_EQ(beyond.transform.Position().y, 3.0f);
    // One frame at speed 6 moves the cloud 0.1, which is 6 times a sixtieth of a second.
    EXPECT_NEAR(drifting.transform.Position().x, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(drifting.transform.Position().y, 4.0f);
}

} // namespace
