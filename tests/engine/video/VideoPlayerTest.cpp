/*
 * Checks the life of a video player: choosing a clip, preparing, playing, pausing, stopping and
 * reaching the end. The fixture registers a 2 second clip and counts the end events, so most tests
 * step a known time and compare the count, the clip time and the playing state. Preparation
 * finishes in a later frame, whereas Play and Stop show in IsPlaying at once.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    VideoPlayer& player = world.Spawn<VideoPlayer>();
    int ends = 0;
    Subscription endSub = player.loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });

    // Runs after the members are built and before each test body, so the clip can be found by its
    // resource path.
    void SetUp() override {
        world.runtime.GetResources().Add("Videos/ZadWins", std::make_shared<VideoClip>("ZadWins", 2.0));
    }
};

// A failed lookup also drops the clip set before, so the length falls back to 0 instead of staying
// at 2.
TEST_F(VideoPlayerTest, ClipByNameGivesItsLength) {
    EXPECT_TRUE(player.SetClip("Videos/ZadWins"));
    EXPECT_DOUBLE_EQ(player.Length(), 2.0);
    EXPECT_FALSE(player.SetClip("Videos/Missing"));
    EXPECT_DOUBLE_EQ(player.Length(), 0.0);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Videos/Missing"));
}

TEST_F(VideoPlayerTest, DoesNotStartByItselfAndPreparesOneFrameLater) {
    player.SetClip("Videos/ZadWins");
    bool preparedEvent = false;
    Subscription s = player.prepareCompleted.Subscribe([&](VideoPlayer&) { preparedEvent = true; });
    world.StepFrames(3);
    EXPECT_FALSE(player.IsPlaying());
    player.Prepare();
    // Preparation is asynchronous: not done on return, done one frame later. It does not start
    // playback either.
    EXPECT_FALSE(player.IsPrepared());
    world.StepFrames(1);
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_TRUE(preparedEvent);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, EndIsReachedAfterTheClipLength) {
    player.SetClip("Videos/ZadWins");
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    world.StepSeconds(1.9f);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(player.Time(), 1.9, 1e-4);
    world.StepSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
    world.StepSeconds(3.0f);
    EXPECT_EQ(ends, 1);
}

// 4.5 s is two full rounds of 2 s, each raising the event, plus 0.5 s into the third.
TEST_F(VideoPlayerTest, LoopingRaisesTheEndEachRound) {
    player.SetClip("Videos/ZadWins");
    player.isLooping = true;
    player.Play();
    world.StepSeconds(4.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.5, 1e-3);
}

TEST_F(VideoPlayerTest, PlaysOnGameTimeUnlessToldOtherwise) {
    player.SetClip("Videos/ZadWins");
    player.Play();
    Time::SetTimeScale(0.0f);
    world.StepSeconds(3.0f);
    EXPECT_EQ(ends, 0);
    // The clip has not advanced at time scale 0, so it still needs its full 2 s once it runs on
    // unscaled time.
    player.timeUpdateMode = VideoTimeUpdateMode::UnscaledGameTime;
    world.StepSeconds(2.0f);
    EXPECT_EQ(ends, 1);
}

// Stop rewinds and discards the preparation as well. After hiding, showing the object again does
// not resume: 3 s would be more than enough to finish the clip, yet no end is raised.
TEST_F(VideoPlayerTest, StopAndHidingEndThePlaybackWithoutTheEndEvent) {
    player.SetClip("Videos/ZadWins");
    player.Play();
    world.StepSeconds(1.0f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    world.StepSeconds(3.0f);
    EXPECT_EQ(ends, 0);

    player.Play();
    world.StepSeconds(1.0f);
    player.GetObject().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    player.GetObject().SetActive(true);
    world.StepSeconds(3.0f);
    EXPECT_EQ(ends, 0);
}

// Play after a pause continues from 0.5, so 1.5 s more reaches the end. A restart from 0 would
// leave the count at 0.
TEST_F(VideoPlayerTest, PauseHoldsTheTime) {
    player.SetClip("Videos/ZadWins");
    player.Play();
    world.StepSeconds(0.5f);
    player.Pause();
    world.StepSeconds(5.0f);
    EXPECT_NEAR(player.Time(), 0.5, 1e-4);
    EXPECT_EQ(ends, 0);
    player.Play();
    world.StepSeconds(1.5f);
    EXPECT_EQ(ends, 1);
}

// Unlike after a pause, Play on a finished clip rewinds to 0, and the second run raises its own
// end event.
TEST_F(VideoPlayerTest, FinishedClipPlaysAgainFromTheStart) {
    player.SetClip("Videos/ZadWins");
    player.Play();
    world.StepSeconds(2.0f);
    player.Play();
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    world.StepSeconds(2.0f);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, PlayWithoutAClipOrWhileHiddenIsRefused) {
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "without a clip"));
    // With a clip now set, being hidden is the only reason left to refuse.
    player.SetClip("Videos/ZadWins");
    player.GetObject().SetActive(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, RenderTextureModeDrawsIntoItsTarget) {
    player.SetClip("Videos/ZadWins");
    player.renderMode = VideoRenderMode::RenderTexture;
    player.Play();
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "without a target texture"));
    player.Stop();
    // Cleared so that the check below sees only what the second Play logs.
    world.log.Clear();
    player.targetTexture = std::make_shared<RenderTexture>(320, 180);
    player.Play();
    EXPECT_FALSE(world.log.Contains(LogLevel::Warning, "target texture"));
    EXPECT_TRUE(player.IsPlaying());
}

// Destroys the player between the request and its answer. There is nothing to compare: the test
// passes if the later frames run without touching the destroyed player.
TEST_F(VideoPlayerTest, DestroyedWhilePreparingAnswersNobody) {
    player.SetClip("Videos/ZadWins");
    player.Prepare();
    world.runtime.Destroy(player.GetObject());
    world.StepFrames(3); // the preparation answer must find the player gone (sanitizers)
    SUCCEED();
}

} // namespace
