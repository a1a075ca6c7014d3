/*
 * Checks which touch layout is visible, when the touch canvas is on, and who owns the manager's
 * single instance slot. The fixture builds one root object with a canvas and five child layouts,
 * then adds the manager and hands it references to those layouts. Tests either call a switch
 * method or load a scene, and then read the active and enabled flags. Scene loads and destruction
 * need a stepped frame before their effects are checked.
 */
#include "player/touch/MobileControlsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class MobileControlsManagerTest : public ::testing::Test {
protected:
    TestWorld world;
    // These initializers run in declaration order: Layout() creates children of root, so root must
    // come first, and the manager is added last so that the canvas and layouts already exist when
    // it starts.
    engine::Object& root = world.CreateObject("TouchControls");
    engine::ui::Canvas& canvas = root.AddComponent<engine::ui::Canvas>();
    engine::Object& full = Layout("Full", true);
    engine::Object& fixed = Layout("Fixed", false);
    engine::Object& fishing = Layout("Fishing", false);
    engine::Object& exitOnly = Layout("ExitOnly", false);
    engine::Object& decoration = Layout("Decoration", false);
    MobileControlsManager& touch = root.AddComponent<MobileControlsManager>();

    engine::Object& Layout(const std::string& name, bool shown) {
        engine::Object& layout = root.CreateChild(name);
        layout.SetActive(shown);
        return layout;
    }
    void SetUp() override {
        touch.fullControlsObject = engine::Ref<engine::Object>(&full);
        touch.fixedControlsObject = engine::Ref<engine::Object>(&fixed);
        touch.fishingControlsObject = engine::Ref<engine::Object>(&fishing);
        touch.exitOnlyControlsObject = engine::Ref<engine::Object>(&exitOnly);
        touch.homeDecorationControlsObject = engine::Ref<engine::Object>(&decoration);
    }
};

TEST_F(MobileControlsManagerTest, TheFirstCopyClaimsTheSlotAndStartsWithTheCanvasOff) {
    EXPECT_EQ(MobileControlsManager::Instance(), &touch);
    EXPECT_FALSE(canvas.Enabled());
    // A later copy is created without displacing the first one from the slot.
    MobileControlsManager& later = world.Spawn<MobileControlsManager>();
    EXPECT_EQ(MobileControlsManager::Instance(), &touch);
    EXPECT_NE(&later, &touch);
    touch.EnabledMobileControls(true);
    EXPECT_TRUE(canvas.Enabled());
}

TEST_F(MobileControlsManagerTest, EachSwitchShowsOneLayoutAndHidesItsCounterpart) {
    // One row per switch method: the layout it must show and the one it must hide.
    struct Case {
        const char* name;
        std::function<void()> layoutSwitch;
        engine::Object* shown;
        engine::Object* hidden;
    };
    const Case cases[] = {
        {"fixed", [this] { touch.SwitchToFixedControls(); }, &fixed, &full},
        {"full", [this] { touch.SwitchToFullControls(); }, &full, &fixed},
        {"fishing", [this] { touch.SwitchToFishingControls(); }, &fishing, &full},
        {"fishing off", [this] { touch.HideFishingControls(); }, &full, &fishing},
        {"exit only", [this] { touch.ShowExitOnlyControls(); }, &exitOnly, &full},
        {"exit only off", [this] { touch.HideExitOnlyControls(); }, &full, &exitOnly},
        {"decoration", [this] { touch.ShowHomeDecorationControls(); }, &decoration, &full},
        {"decoration off", [this] { touch.HideHomeDecorationControls(); }, &full, &decoration},
    };
    for (const Case& c : cases) {
        // Both flags are set to the opposite of the expected result first. Without this, a row
        // could pass on what the previous one left behind: "fixed" already leaves fixed shown and
        // full hidden.
        c.shown->SetActive(false);
        c.hidden->SetActive(true);
        c.layoutSwitch();
        EXPECT_TRUE(c.shown->ActiveSelf()) << c.name;
        EXPECT_FALSE(c.hidden->ActiveSelf()) << c.name;
    }
}

TEST_F(MobileControlsManagerTest, MissingLayoutsAreSkipped) {
    // With no exit-only layout to show, the call must still go on to hide the full one.
    touch.exitOnlyControlsObject = {};
    touch.ShowExitOnlyControls();
    EXPECT_FALSE(full.ActiveSelf());
}

// The canvas and the pause button are decided separately: the menu, intro and splash scenes turn
// off the canvas alone, and the final battle hides the pause button alone.
TEST_F(MobileControlsManagerTest, TheLastLoadedSceneDecidesCanvasAndPauseButton) {
    engine::Object& pause = root.CreateChild("Pause");
    touch.pauseButton = engine::Ref<engine::Object>(&pause);
    struct Case {
        const char* scene;
        bool canvasOn;
        bool pauseShown;
    };
    // The order is deliberate in effect: canvas-on and canvas-off scenes alternate up to the
    // battle, and the splash row after it shows the pause button coming back.
    const Case cases[] = {
        {"000_Village", true, true},       {"000_CinematicMenu", false, true},
        {"000_Forest", true, true},        {"000_iniScene", false, true},
        {"020_Final_Battle", true, false}, {"000_SplashControls", false, true},
    };
    for (const Case& c : cases) {
        // The scene needs no content, because the expected result depends on its name.
        world.runtime.Scenes().RegisterScene(c.scene, [](engine::Scene&) {});
        world.runtime.Scenes().LoadScene(c.scene, engine::LoadSceneMode::Additive);
        world.StepFrames(1);
        EXPECT_EQ(canvas.Enabled(), c.canvasOn) << c.scene;
        EXPECT_EQ(pause.ActiveSelf(), c.pauseShown) << c.scene;
    }
    root.SetActive(false); // no longer listening
    // The last row left the canvas off and the village would turn it on, so a canvas that stays
    // off proves the inactive manager did not react.
    world.runtime.Scenes().LoadScene("000_Village", engine::LoadSceneMode::Additive);
    world.StepFrames(1);
    EXPECT_FALSE(canvas.Enabled());
}

TEST_F(MobileControlsManagerTest, ADestroyedManagerLeavesTheSlotEmpty) {
    // Destruction completes during the next frame, so the slot is read only after stepping.
    engine::Destroy(root);
    world.StepFrames(1);
    EXPECT_EQ(MobileControlsManager::Instance(), nullptr);
}

} // namespace
