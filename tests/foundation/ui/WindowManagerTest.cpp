/*
 * Checks the life of a window: what its first frame does to the panel, what opening and closing do
 * to HUD, sound, tween, action map and focus, and how it answers gamepad signals. Each test makes
 * windows through the rig, sets their flags, steps a frame so they start, and only then acts.
 * Results are read from the fake links, the event system and the log, since some effects, such as
 * a requested sound, show only as log lines.
 */
#include "foundation/ui/WindowManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/foundation/ui/WindowRig.h"
#include <gtest/gtest.h>
#include <memory>

using engine::LogLevel;
using engine::Vector3;

namespace {

// Grows a panel from scale 0 to 1 in 0.1 s, so a 0.2 s wait covers it; played backward it ends at
// 0.
TweenSettings GrowEntry() {
    TweenSettings entry;
    entry.tweenType = TweenType::Scale;
    entry.initialValue = Vector3::Zero();
    entry.endValue = Vector3::One();
    entry.tweenDuration = 0.1f;
    entry.ease = engine::Ease::Linear;
    return entry;
}

class WindowManagerTest : public ::testing::Test {
protected:
    WindowRig rig;

    // A sound service with an empty table: every play of an id reports the id as missing, which
    // is how a test sees that the window asked for its sound.
    void AddSoundService() {
        AudioManagerController& audio = rig.world.Spawn<AudioManagerController>();
        audio.configuration = std::make_shared<AudioSettingsConfiguration>();
    }
    int OpeningSounds() const { return rig.world.log.Count("UI_MENU_EXTIENDE_01"); }
    // Counts Info entries whose whole message is the window object's name, which the window logs
    // when it focuses its first control.
    int FocusLines(const WindowManager& window) const {
        int count = 0;
        for (const engine::LogEntry& entry : rig.world.log.Entries())
            count += entry.level == LogLevel::Info && entry.message == window.GetObject().name ? 1 : 0;
        return count;
    }
    static Vector3 PanelScale(const WindowManager& window) {
        return window.window.Get()->GetObject().transform.LocalScale();
    }
};

TEST_F(WindowManagerTest, StartHidesANormalPanelShowsAStayActiveOneAndLeavesATitlePanel) {
    WindowManager& normal = rig.MakeWindow("Normal");
    WindowManager& kept = rig.MakeWindow("Kept");
    kept.stayActive = true;
    // Hidden by hand, so finding it shown proves that start switched it on.
    kept.window.Get()->GetObject().SetActive(false);
    WindowManager& title = rig.MakeWindow("Title");
    title.isItMainMenu = true;
    engine::Object& label = rig.world.CreateObject("Version");
    normal.versionMainMenuText = engine::Ref<engine::ui::Text>(&label.AddComponent<engine::ui::Text>());
    // The flags above must be set before this frame, in which each window decides what to do with
    // its panel.
    rig.world.StepFrames(1);

    EXPECT_FALSE(WindowRig::PanelShown(normal));
    EXPECT_FALSE(normal.isItOpen);
    EXPECT_TRUE(WindowRig::PanelShown(kept));
    EXPECT_TRUE(WindowRig::PanelShown(title));
    EXPECT_TRUE(title.isItOpen) << "a title panel counts as open from start";
    EXPECT_EQ(label.GetComponent<engine::ui::Text>()->text, engine::Application::Version());
}

TEST_F(WindowManagerTest, OpenShowsThePanelHidesTheHudPlaysSoundAndTweenAndFocuses) {
    AddSoundService();
    WindowManager& window = rig.MakeWindow("Bag");
    window.window.Get()->tweens.push_back(GrowEntry());
    rig.world.StepFrames(1);

    window.OpenWindow();
    EXPECT_TRUE(window.isItOpen);
    EXPECT_TRUE(WindowRig::PanelShown(window));
    EXPECT_EQ(rig.links.hudHidden, 1);
    EXPECT_EQ(OpeningSounds(), 1);
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(window));
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(PanelScale(window), Vector3::One());
    // The window has a first control but belongs to no stack, which is what the warning reports.
    EXPECT_TRUE(
        rig.world.log.Contains(LogLevel::Warning, "This window (Bag) does not have a window controller."));
}

TEST_F(WindowManagerTest, TitlePanelOpensAndClosesWithoutSoundOrTween) {
    AddSoundService();
    // Passing false makes a window without a first control.
    WindowManager& title = rig.MakeWindow("Title", false);
    title.isItMainMenu = true;
    title.window.Get()->tweens.push_back(GrowEntry());
    rig.world.StepFrames(1);
    // Half scale is neither end of the tween, so a forward or a backward run would leave a
    // different value.
    title.window.Get()->GetObject().transform.SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));

    title.OpenWindow();
    rig.world.StepSeconds(0.2f);
    title.CloseWindow();
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(OpeningSounds(), 0);
    EXPECT_EQ(PanelScale(title), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(rig.world.log.Contains(LogLevel::Warning, "does not have a window controller"))
        << "the warning is only for windows with a first control";
}

TEST_F(WindowManagerTest, CloseHidesThePanelShowsTheHudAndHandsThePlayerMapBack) {
    WindowManager& window = rig.MakeWindow("Chest");
    rig.world.StepFrames(1);
    window.OpenWindow();
    // Written straight into the fake, so the return to Player can only come from the close.
    rig.links.map = "UI";

    window.CloseWindow();
    EXPECT_FALSE(window.isItOpen);
    EXPECT_FALSE(WindowRig::PanelShown(window));
    EXPECT_EQ(rig.links.hudShown, 1);
    EXPECT_EQ(rig.links.map, "Player");
    EXPECT_EQ(rig.Selected(), nullptr) << "the input module reset drops the focus";
}

TEST_F(WindowManagerTest, EraseDataWindowKeepsTheMapOnClose) {
    WindowManager& window = rig.MakeWindow("Erase");
    window.isEraseData = true;
    rig.world.StepFrames(1);
    window.OpenWindow();
    rig.links.map = "UI";
    window.CloseWindow();
    EXPECT_EQ(rig.links.map, "UI");
    // The list has not been cleared since the window was made, so neither opening nor closing
    // switched the map.
    EXPECT_TRUE(rig.links.mapSwitches.empty());
}

TEST_F(WindowManagerTest, StayActivePanelPlaysItsBackwardTweenOnClose) {
    WindowManager& window = rig.MakeWindow("Kept");
    window.stayActive = true;
    window.window.Get()->tweens.push_back(GrowEntry());
    rig.world.StepFrames(1);
    window.OpenWindow();
    rig.world.StepSeconds(0.2f);
    window.CloseWindow();
    rig.world.StepSeconds(0.2f);
    EXPECT_TRUE(WindowRig::PanelShown(window));
    // A window that stays active keeps its panel shown, so the tween runs back from 1 to 0 instead
    // of the panel being hidden.
    EXPECT_EQ(PanelScale(window), Vector3::Zero());
}

TEST_F(WindowManagerTest, WindowWithoutFirstControlLeavesTheSelectionAlone) {
    WindowManager& other = rig.MakeWindow("Other");
    WindowManager& window = rig.MakeWindow("Plain", false);
    rig.world.StepFrames(1);
    // Another window's control is selected first, so a wrongly moved or cleared focus would show.
    rig.eventSystem->SetSelectedGameObject(WindowRig::StartOf(other));
    window.OpenWindow();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(other));
    EXPECT_TRUE(window.isItOpen);
    window.CloseWindow();
    EXPECT_FALSE(window.isItOpen);
}

TEST_F(WindowManagerTest, GamepadRefocusesOncePerSignalWhileOpenAndNotAfterClose) {
    WindowManager& window = rig.MakeWindow("Map");
    rig.world.StepFrames(1);
    window.OpenWindow();
    window.OpenWindow();
    // Three calls in a row could each subscribe to the gamepad signal; one signal must still bring
    // a single refocus.
    window.ActivateButons();
    rig.eventSystem->ClearSelection();
    // Opening writes focus lines as well, so the test compares against a baseline rather than a
    // fixed count.
    const int before = FocusLines(window);
    rig.links.gamepadActive.Invoke();
    EXPECT_EQ(FocusLines(window), before + 1) << "reopening never subscribes twice";
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(window));

    window.CloseWindow();
    rig.eventSystem->ClearSelection();
    // A new baseline after the close: the signal must now add no line and select nothing.
    const int afterClose = FocusLines(window);
    rig.links.gamepadActive.Invoke();
    EXPECT_EQ(FocusLines(window), afterClose);
    EXPECT_EQ(rig.Selected(), nullptr);
}

TEST_F(WindowManagerTest, ButonsSwitchButtonsAndSlidersAndSkipOtherEntries) {
    WindowManager& window = rig.MakeWindow("Settings");
    engine::Object& slider = rig.world.CreateObject("Volume");
    slider.AddComponent<engine::ui::Slider>();
    engine::Object& label = rig.world.CreateObject("Label");
    engine::ui::Button& first = *WindowRig::StartOf(window)->GetComponent<engine::ui::Button>();
    // Mixes a button, an object with no control, a slider and an empty reference; the second and
    // the last must be passed over.
    window.MenuButons = {window.StartButon, engine::Ref<engine::Object>(&label),
                         engine::Ref<engine::Object>(&slider), engine::Ref<engine::Object>()};
    rig.world.StepFrames(1);

    window.DeactivateButons();
    EXPECT_FALSE(first.interactable);
    EXPECT_FALSE(slider.GetComponent<engine::ui::Slider>()->interactable);
    // The window was never opened here; with its controls deactivated, the signal must not bring
    // the focus back.
    rig.links.gamepadActive.Invoke();
    EXPECT_EQ(rig.Selected(), nullptr);

    window.ActivateButons();
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(slider.GetComponent<engine::ui::Slider>()->interactable);
    // Activating focuses the first control at once, without waiting for a gamepad signal.
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(window));
}

TEST_F(WindowManagerTest, MissingPanelIsReportedAndTheWindowStillOpensAndCloses) {
    WindowManager& window = rig.MakeWindow("Broken");
    // Emptied before the first frame, because the missing panel is reported at start, not at the
    // first open.
    window.window = {};
    rig.world.StepFrames(1);
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Error, "Broken has no panel"));
    window.OpenWindow();
    EXPECT_TRUE(window.isItOpen);
    // Opening skips the panel but still carries on to the focus step.
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(window));
    window.CloseWindow();
    EXPECT_FALSE(window.isItOpen);
}

} // namespace
