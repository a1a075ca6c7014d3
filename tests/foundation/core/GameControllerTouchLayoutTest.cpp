/*
 * Checks that the hub's show and hide calls for touch controls switch between four layout objects.
 * The fixture hands the layouts to a MobileControlsManager, and the hub, which is given no pointer
 * to it, has to pass its calls on. The tests start from a known layout, call the hub and compare
 * all four objects.
 */
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "player/touch/MobileControlsManager.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

class GameControllerTouchLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        touch.fullControlsObject = engine::Ref<engine::Object>(&full);
        touch.fixedControlsObject = engine::Ref<engine::Object>(&fixed);
        touch.fishingControlsObject = engine::Ref<engine::Object>(&fishing);
        touch.exitOnlyControlsObject = engine::Ref<engine::Object>(&exitOnly);
    }
    // Only the named layout shows.
    void ExpectShown(const engine::Object& shown) const {
        // Comparing the active flag with the identity test checks both directions in one pass: the
        // named layout must be on and the other three off.
        for (const engine::Object* layout : {&full, &fixed, &fishing, &exitOnly})
            EXPECT_EQ(layout->ActiveSelf(), layout == &shown) << layout->name;
    }
    // Puts the full layout on and the others off, so a case does not depend on what the one before
    // it left behind.
    void Reset() {
        full.SetActive(true);
        for (engine::Object* layout : {&fixed, &fishing, &exitOnly})
            layout->SetActive(false);
    }

    // The world has to come first, as the references below are initialised from it. SetUp runs
    // after all of them are bound.
    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    MobileControlsManager& touch = world.Spawn<MobileControlsManager>();
    engine::Object& full = world.CreateObject("Full");
    engine::Object& fixed = world.CreateObject("Fixed");
    engine::Object& fishing = world.CreateObject("Fishing");
    engine::Object& exitOnly = world.CreateObject("ExitOnly");
};

TEST_F(GameControllerTouchLayoutTest, EveryHubSwitchReachesItsLayout) {
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<void()> hide;
        engine::Object* layout;
    };
    // Two layouts serve several switches: exitOnly answers to glass and the hint, fixed to the
    // camera and both big screen pairs. The lambdas capture the fixture and run later, in the
    // loop.
    const Case cases[] = {
        {"fishing", [this] { hub.ShowFishingMobileButton(); }, [this] { hub.HideFishingMobileButton(); },
         &fishing},
        {"glass", [this] { hub.ShowExitGlassUI(); }, [this] { hub.HideExitGlassUI(); }, &exitOnly},
        {"esc hint", [this] { hub.ShowEscHint(); }, [this] { hub.HideEscHint(); }, &exitOnly},
        {"camera", [this] { hub.ShowCameraOptionsUI(); }, [this] { hub.HideCameraOptionsUI(); }, &fixed},
        {"big screen", [this] { hub.ShowBigScreenPuzzleInteractionOptions(); },
         [this] { hub.HideBigScreenPuzzleInteractionOptions(); }, &fixed},
        {"big screen without close", [this] { hub.ShowBigScreenPuzzleInteractionOptionsWithoutClose(); },
         [this] { hub.HideBigScreenPuzzleInteractionOptionsWithoutClose(); }, &fixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.show();
        ExpectShown(*c.layout);
        c.hide();
        // Hiding has to bring the full layout back, not leave the screen without controls.
        ExpectShown(full);
    }
}

TEST_F(GameControllerTouchLayoutTest, WithoutTouchControlsTheSwitchesDoNothing) {
    engine::Destroy(touch.GetObject());
    // The frame lets the destruction finish before the hub is called. Reset follows it, so the
    // starting layout is known whatever the removal did.
    world.StepFrames(1);
    Reset();
    hub.ShowFishingMobileButton();
    hub.ShowCameraOptionsUI();
    ExpectShown(full);
}

} // namespace
