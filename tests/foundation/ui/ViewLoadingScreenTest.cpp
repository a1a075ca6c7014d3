/*
 * Checks two overlays that follow signals from the hub object: a loading screen driven by the
 * scene switcher, and a skip canvas driven by video start and stop. The fixture builds the hub
 * first; each test then builds its overlay in a second build block and invokes the signals by
 * hand, so no scene is loaded and no video played.
 */
#include "foundation/ui/ViewLoadingScreen.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/SkipButton.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class LoadingOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        switcher = &hubObject.AddComponent<SceneController>();
        hub = &hubObject.AddComponent<GameController>();
        hub->sceneController = switcher;
        world.runtime.EndBuild();
    }
    void TearDown() override {
        SaveData::current(nullptr); // the hub's start writes to the record in play
        // Both events are static and outlive a test, so listeners left in them would reach the
        // next one.
        ViewLoadingScreen::OnLoadingScreenFadedIn.Clear();
        ViewLoadingScreen::OnLoadingScreenFadedOut.Clear();
    }

    TestWorld world;
    SceneController* switcher = nullptr;
    GameController* hub = nullptr;
};

TEST_F(LoadingOverlaysTest, LoadingScreenAnnouncesCoverAndClearDurationAfterTheSwitcher) {
    engine::ui::CanvasGroup& group = world.CreateObject("Loading").AddComponent<engine::ui::CanvasGroup>();
    // Starts hidden, so the later check proves that the scene change switches it on.
    group.GetObject().SetActive(false);
    world.runtime.BeginBuild(&world.TestScene());
    ViewLoadingScreen& screen = world.CreateObject("LoadingView").AddComponent<ViewLoadingScreen>();
    // Fields are filled before EndBuild, so the component has its group and duration when the
    // build completes.
    screen.loadingScreen = &group;
    screen.duration = 0.5f;
    world.runtime.EndBuild();
    int covered = 0;
    int cleared = 0;
    // FadedOut is raised when the overlay is fully opaque and FadedIn when it is gone again, hence
    // the names of the counters.
    engine::Subscription a = ViewLoadingScreen::OnLoadingScreenFadedOut.Subscribe([&] { ++covered; });
    engine::Subscription b = ViewLoadingScreen::OnLoadingScreenFadedIn.Subscribe([&] { ++cleared; });

    switcher->SceneChanged.Invoke();
    EXPECT_TRUE(group.GetObject().ActiveSelf());
    world.StepSeconds(0.4f);
    EXPECT_EQ(covered, 0);
    // 0.6 s in total passes the 0.5 s duration, where 0.4 s fell short.
    world.StepSeconds(0.2f);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    switcher->SceneLoaded.Invoke();
    world.StepSeconds(0.4f);
    EXPECT_EQ(cleared, 0);
    // The object stays on while it clears and is switched off only when the fade ends.
    EXPECT_TRUE(group.GetObject().ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(group.GetObject().ActiveSelf());
}

TEST_F(LoadingOverlaysTest, ZeroDurationShowsAndAnnouncesAtOnce) {
    engine::ui::CanvasGroup& group = world.CreateObject("Loading").AddComponent<engine::ui::CanvasGroup>();
    world.runtime.BeginBuild(&world.TestScene());
    ViewLoadingScreen& screen = world.CreateObject("LoadingView").AddComponent<ViewLoadingScreen>();
    screen.loadingScreen = &group;
    screen.duration = 0.0f;
    world.runtime.EndBuild();
    int covered = 0;
    engine::Subscription a = ViewLoadingScreen::OnLoadingScreenFadedOut.Subscribe([&] { ++covered; });
    switcher->SceneChanged.Invoke();
    // No time is stepped, so the announcement must come from inside the invoke.
    EXPECT_EQ(covered, 1);
}

TEST_F(LoadingOverlaysTest, SkipButtonFollowsTheVideoAndShowsAtOnceWhenEnabledDuringOne) {
    engine::ui::Canvas& canvas = world.CreateObject("SkipCanvas").AddComponent<engine::ui::Canvas>();
    engine::VideoPlayer& player = world.CreateObject("Video").AddComponent<engine::VideoPlayer>();
    hub->videoPlayer = &player;
    world.runtime.BeginBuild(&world.TestScene());
    SkipButton& skip = world.CreateObject("Skip").AddComponent<SkipButton>();
    skip.canvas = &canvas;
    world.runtime.EndBuild();
    EXPECT_FALSE(canvas.Enabled());

    hub->eventWhenVideoStarts.Invoke();
    EXPECT_TRUE(canvas.Enabled());
    hub->eventWhenVideoStops.Invoke();
    EXPECT_FALSE(canvas.Enabled());

    // The stop has already turned the canvas off, so a listener still attached would show itself
    // by turning it on.
    skip.GetObject().SetActive(false);
    hub->eventWhenVideoStarts.Invoke();
    EXPECT_FALSE(canvas.Enabled()); // no longer listening
}

} // namespace
