/*
 * Runs the side story window on simulated time and checks when its parts appear, when the hero is
 * held and when he is let go. The fixture wires a window from switched-off parts through the
 * HubRig setup callback. A test then starts one of the window's displays, steps the clock and
 * reads active flags together with the hold kept under HoldKey. Closing comes from the input's
 * ActionCloseWindow event or from a close routine that the test starts itself.
 */
#include "quests/sidestories/SideStoriesWindowController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "quests/sidestories/ShowSideStoryIllustration.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class SideStoriesWindowControllerTest : public ::testing::Test {
protected:
    // Each part starts switched off, so a part seen active later was switched on by the code under
    // test.
    engine::Object& Part(const char* name, engine::Object* parent) {
        engine::Object& part = parent ? parent->CreateChild(name) : rig.CreateObject(name);
        part.SetActive(false);
        return part;
    }
    void Build(HubRig& built) {
        window = &built.CreateObject("SideStories").AddComponent<SideStoriesWindowController>();
        engine::Object& panel = Part("Panel", nullptr);
        window->panel = &panel;
        window->timeToWaitBeforeShowExitButton = 3.0f;
        window->illustrationImageFullScreen = &Part("FullScreen", &panel).AddComponent<engine::ui::Image>();
        window->exitButton = &Part("Exit", &panel);
        engine::Object& frame = Part("Frame", &panel);
        window->frame = &frame;
        window->illustrationImageFrame = &Part("FramePicture", &frame).AddComponent<engine::ui::Image>();
        // This exit hangs under the panel and not under the frame; the selfie and the framed
        // illustration are both expected to show it.
        window->exitButtonFrame = &Part("FrameExit", &panel);
        engine::Object& selfies = Part("Selfies", &panel);
        window->frameSelfies = &selfies;
        window->selfiePicture = &Part("SelfiePicture", &selfies).AddComponent<engine::ui::Image>();
        built.hub->sideStoriesWindowController = window;
    }
    bool Held() const { return rig.hero->IsHeld(SideStoriesWindowController::HoldKey); }
    bool Shown(const engine::Ref<engine::Object>& part) const { return part->ActiveSelf(); }

    TestWorld world{1.0f / 20.0f};
    // Members initialise in declaration order, so window stands before rig: if Build runs while
    // rig is being constructed, a later initialiser would set the pointer back to null.
    SideStoriesWindowController* window = nullptr;
    HubRig rig{world, {true}, [this](HubRig& built) { Build(built); }};
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::Create("selfie", 8, 8);
};

TEST_F(SideStoriesWindowControllerTest, ASelfieWaitsForTheCloseInputAndGivesEverythingBackOnce) {
    int closed = 0;
    engine::Subscription count = window->eventWhenSelfieClosed.Subscribe([&] { ++closed; });
    window->ShowSelfie(picture);
    EXPECT_TRUE(Held());
    // The checks at 3.9 s and 4.1 s bracket the moment the panel may appear, so a change to the
    // covering time shows up here.
    world.StepSeconds(3.9f);
    EXPECT_FALSE(Shown(window->panel)) << "the screen is still being covered";
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Shown(window->panel));
    EXPECT_TRUE(Shown(window->frameSelfies));
    EXPECT_EQ(window->selfiePicture->sprite, picture);
    EXPECT_TRUE(Shown(window->exitButtonFrame)) << "a touch player needs the way out it focuses";
    world.StepSeconds(10.0f);
    EXPECT_TRUE(Shown(window->panel)) << "it waits for the player";

    rig.input->ActionCloseWindow.Invoke();
    rig.input->ActionCloseWindow.Invoke(); // a second press while closing changes nothing
    EXPECT_FALSE(Shown(window->exitButtonFrame));
    // The close has two stages. At 2.1 s after the press the panel is gone and the event has
    // fired; the hold must last past that point and be gone by 4.2 s.
    world.StepSeconds(2.1f);
    EXPECT_FALSE(Shown(window->panel));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Held()) << "2 s more before the hero moves";
    world.StepSeconds(2.1f);
    EXPECT_FALSE(Held());
    EXPECT_EQ(closed, 1);
}

TEST_F(SideStoriesWindowControllerTest, TheTimedSideStoryFreesTheHeroAfterSevenSeconds) {
    bool done = false;
    // The coroutine takes its data as parameters because they are kept in its frame. Captures
    // would live in the temporary lambda, which is gone once this statement ends, while the
    // routine is still waiting.
    window->StartRoutine([](SideStoriesWindowController& on, std::shared_ptr<engine::Sprite> shown,
                            bool& end) -> engine::Routine {
        co_await on.StartRoutine(on.ShowSideStory(std::move(shown)));
        end = true;
    }(*window, picture, done));
    // The clock reads 2.1 s with the picture up, 5.1 s with the panel gone but the hero held, and
    // 7.1 s with the hero free and the awaiting routine finished.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(window->illustrationImageFullScreen->GetObject().ActiveSelf());
    world.StepSeconds(3.0f);
    EXPECT_FALSE(Shown(window->panel));
    EXPECT_TRUE(Held());
    world.StepSeconds(2.0f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(done);
}

TEST_F(SideStoriesWindowControllerTest, TheFullScreenExitComesOnlyAfterItsWait) {
    window->ShowSideStoryIllustrationFullScreen(picture);
    world.StepSeconds(2.7f);
    EXPECT_TRUE(Shown(window->panel));
    EXPECT_FALSE(Shown(window->exitButton));
    // This press comes at 2.7 s, before the exit shows, and must not be remembered: the panel is
    // still up at 5.2 s. The exit is there at 5.8 s, and the next press does close the window.
    rig.input->ActionCloseWindow.Invoke();
    world.StepSeconds(2.5f);
    EXPECT_TRUE(Shown(window->panel)) << "the close input is not heard before the exit shows";
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Shown(window->exitButton));
    rig.input->ActionCloseWindow.Invoke();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(Shown(window->panel));
    EXPECT_FALSE(Held());
}

TEST_F(SideStoriesWindowControllerTest, TheTimedSelfieFreesTheHeroAndLeavesThePictureForTheCaller) {
    window->StartRoutine(window->ShowTimedSelfieRoutine(picture, 5.0f));
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Shown(window->frameSelfies));
    world.StepSeconds(6.1f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(Shown(window->frameSelfies)) << "until the caller closes it";
    // The timed routine frees the hero but leaves the panel up, so a caller has to run this second
    // routine to take it down.
    window->StartRoutine(window->CloseSideStoryIllustration());
    world.StepSeconds(4.2f);
    EXPECT_FALSE(Shown(window->panel));
}

TEST_F(SideStoriesWindowControllerTest, AWindowSwitchedOffMidWayLetsTheHeroGo) {
    window->ShowSelfie(picture);
    world.StepSeconds(1.0f);
    ASSERT_TRUE(Held());
    // No time is stepped between the switch-off and the check, so the hold must be released during
    // SetActive itself and not by a routine that would need another frame.
    window->GetObject().SetActive(false);
    EXPECT_FALSE(Held());
}

TEST_F(SideStoriesWindowControllerTest, ASceneIllustrationIsFramedAndWaitsForThePlayer) {
    ShowSideStoryIllustration& board = rig.CreateObject("Board").AddComponent<ShowSideStoryIllustration>();
    // The board is given a sprite and no window, so it has to reach the window by itself; Build
    // stores it on the hub.
    board.spriteToShow = picture;
    board.ShowIllustration();
    world.StepSeconds(2.2f);
    EXPECT_TRUE(Shown(window->frame));
    EXPECT_EQ(window->illustrationImageFrame->sprite, picture);
    EXPECT_TRUE(Shown(window->exitButtonFrame));
    world.StepSeconds(10.0f);
    EXPECT_TRUE(Held()) << "until the player closes it";
    rig.input->ActionCloseWindow.Invoke();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(Shown(window->panel));
    EXPECT_FALSE(Held());
}

} // namespace
