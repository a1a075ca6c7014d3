/*
 * Checks how selection moves between UI controls and how buttons and sliders answer keys, pointer
 * and direct calls. The fixture puts buttons at known screen positions, so the expected neighbour
 * in each direction follows from their coordinates. Some tests ask a control directly for its
 * neighbour. Others inject input, step the world and then read the selection or the control's
 * value, so the order inject, step, check matters throughout.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// Three buttons in a column and one to the right of the middle one.
class NavigationTest : public ::testing::Test {
protected:
    // Has to stay above the buttons: members are initialised in declaration order, and each button
    // is created through it.
    UiTestWorld ui;
    Button& top = ui.AddButton("Top", {500, 800});
    Button& middle = ui.AddButton("Middle", {500, 500});
    Button& bottom = ui.AddButton("Bottom", {500, 200});
    Button& side = ui.AddButton("Side", {900, 500});

    // Press and release get a frame each, so two Taps of the same key count as two presses and not
    // as one held key.
    void Tap(Key key) {
        ui.inject.PressKey(key);
        ui.world.StepFrames(1);
        ui.inject.ReleaseKey(key);
        ui.world.StepFrames(1);
    }
};

TEST_F(NavigationTest, AutomaticPicksTheNearestControlInTheDirection) {
    EXPECT_EQ(middle.FindSelectableOnUp(), &top);
    EXPECT_EQ(middle.FindSelectableOnDown(), &bottom);
    EXPECT_EQ(middle.FindSelectableOnRight(), &side);
    EXPECT_EQ(middle.FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(top.FindSelectableOnUp(), nullptr);
}

// With nothing above top, the search turns round and takes the far end: bottom is 600 pixels
// below, middle only 300. The flag belongs to the control being left, so top and bottom each need
// their own.
TEST_F(NavigationTest, WrapAroundGoesToTheFarthestTheOtherWay) {
    Navigation n = top.navigation;
    n.wrapAround = true;
    top.navigation = n;
    EXPECT_EQ(top.FindSelectableOnUp(), &bottom);
    bottom.navigation.wrapAround = true;
    EXPECT_EQ(bottom.FindSelectableOnDown(), &top);
}

// The targets are swapped against the layout (up leads to bottom, down to top), so a result from
// the automatic search could not pass. Right has no target and yields null although side lies
// there and wrap-around is on.
TEST_F(NavigationTest, ExplicitTargetsAndTheModeKeptWhenEdited) {
    Navigation n = middle.navigation;
    n.mode = NavigationMode::Explicit;
    n.wrapAround = true;
    n.selectOnUp = &bottom;
    n.selectOnDown = &top;
    middle.navigation = n;

    // Edited again in code, as windows do: the copy keeps mode and wrap-around.
    Navigation again = middle.navigation;
    again.selectOnLeft = &side;
    middle.navigation = again;
    EXPECT_EQ(middle.navigation.mode, NavigationMode::Explicit);
    EXPECT_TRUE(middle.navigation.wrapAround);
    EXPECT_EQ(middle.FindSelectableOnUp(), &bottom);
    EXPECT_EQ(middle.FindSelectableOnDown(), &top);
    EXPECT_EQ(middle.FindSelectableOnLeft(), &side);
    EXPECT_EQ(middle.FindSelectableOnRight(), nullptr) << "explicit: no target, no move";

    side.GetObject().SetActive(false);
    EXPECT_EQ(middle.FindSelectableOnLeft(), nullptr) << "an inactive target is skipped";
    // The frame after Destroy lets the removal take effect before the stale target is queried.
    Destroy(bottom.GetObject());
    ui.world.StepFrames(1);
    EXPECT_EQ(middle.FindSelectableOnUp(), nullptr) << "a destroyed target reads as none";
}

// Skipping a control does not end the search. From top it passes over middle to bottom, and once
// bottom is out too it reaches side, which is 300 down but also 400 to the right.
TEST_F(NavigationTest, NoneModeNeitherLeavesNorIsEntered) {
    middle.navigation.mode = NavigationMode::None;
    EXPECT_EQ(middle.FindSelectableOnUp(), nullptr);
    EXPECT_EQ(top.FindSelectableOnDown(), &bottom) << "a control with mode None is skipped";
    bottom.interactable = false;
    EXPECT_EQ(top.FindSelectableOnDown(), &side) << "so is one that is not interactable";
}

// The path is top, middle, side and back to middle, so Enter must click middle, the one button
// with a listener.
TEST_F(NavigationTest, UiMapMovesTheSelectionAndSubmitsIt) {
    int clicks = 0;
    middle.onClick.AddListener([&] { ++clicks; });
    ui.eventSystem->SetSelectedGameObject(&top.GetObject());
    Tap(Key::DownArrow);
    EXPECT_EQ(ui.Selected(), &middle.GetObject());
    Tap(Key::RightArrow);
    EXPECT_EQ(ui.Selected(), &side.GetObject());
    Tap(Key::LeftArrow);
    Tap(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

// The press moves at once, then the 0.5 s delay runs. At 0.4 s nothing has repeated, at 0.55 s the
// first repeat has reached bottom, and at 0.65 s the next one, 0.1 s after it, has reached lower.
TEST_F(NavigationTest, HeldDirectionRepeatsAfterTheDelay) {
    // Gives the second repeat somewhere to go; without it the selection would end at bottom.
    Button& lower = ui.AddButton("Lower", {500, 100});
    (void)lower;
    ui.eventSystem->SetSelectedGameObject(&top.GetObject());
    ui.module->moveRepeatDelay = 0.5f;
    ui.module->moveRepeatRate = 0.1f;
    ui.inject.PressKey(Key::DownArrow);
    ui.world.StepFrames(1);
    EXPECT_EQ(ui.Selected(), &middle.GetObject());
    ui.world.StepSeconds(0.4f);
    EXPECT_EQ(ui.Selected(), &middle.GetObject()) << "no repeat before the delay";
    ui.world.StepSeconds(0.15f);
    EXPECT_EQ(ui.Selected(), &bottom.GetObject());
    ui.world.StepSeconds(0.1f);
    EXPECT_EQ(ui.Selected(), &lower.GetObject());
}

TEST_F(NavigationTest, PlayerMapIgnoresUiNavigation) {
    ui.player->SwitchCurrentActionMap("Player");
    ui.eventSystem->SetSelectedGameObject(&top.GetObject());
    Tap(Key::DownArrow);
    EXPECT_EQ(ui.Selected(), &top.GetObject());
}

// Each move to the right adds 0.1 on the default range of 0 to 1, so two taps give 0.2.
TEST_F(NavigationTest, SliderTakesMovesAlongItsDirection) {
    RectTransform& rect = ui.AddRect("Slider", {500, 950}, {300, 20});
    Slider& slider = rect.GetObject().AddComponent<Slider>();
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    ui.eventSystem->SetSelectedGameObject(&slider.GetObject());
    Tap(Key::RightArrow);
    Tap(Key::RightArrow);
    EXPECT_NEAR(slider.Value(), 0.2f, 1e-5f);
    Tap(Key::DownArrow);
    EXPECT_EQ(ui.Selected(), &top.GetObject()) << "across its direction a move navigates";
    slider.SetValue(5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    slider.SetValue(1.0f);
    // The three values are 0.1, 0.2 and 1.0, the last from the 5.0 that was clamped to the
    // maximum.
    EXPECT_EQ(values.size(), 3u) << "an unchanged value raises nothing";
    slider.SetRange(10, 0);
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.0f);
    EXPECT_TRUE(ui.world.log.Contains(LogLevel::Warning, "swapped"));
}

// A slider that only jumped to the press would leave a pointer player no way to sweep it.
TEST_F(NavigationTest, SliderFollowsThePointerDraggedFromItsPressUntilTheRelease) {
    // The value is the pointer's share of the width: x 1100 gives 100 / 400 = 0.25 and x 1300
    // gives 0.75.
    RectTransform& rect = ui.AddRect("Slider", {1200, 950}, {400, 40}); // x 1000 .. 1400
    rect.GetObject().AddComponent<Image>();                             // what the pointer hits
    Slider& slider = rect.GetObject().AddComponent<Slider>();
    ui.inject.PressPointer({1100, 950});
    ui.world.StepFrames(1);
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-3f) << "the press sets it";
    ui.inject.MovePointer({1300, 950});
    ui.world.StepFrames(1);
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f) << "the drag moves it";
    ui.inject.MovePointer({1700, 600});
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "dragged past its end, off the slider: still held, at the end";
    ui.inject.ReleasePointer({1700, 600});
    ui.world.StepFrames(1);
    // If the drag were still held, x 1050 would set 0.125.
    ui.inject.MovePointer({1050, 950});
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "after the release a pointer over it only hovers";
    slider.interactable = false;
    ui.inject.PressPointer({1300, 950});
    ui.world.StepFrames(1);
    ui.inject.MovePointer({1100, 950});
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "a slider that cannot be used is not dragged";
}

// Only the first Press counts: the second meets a disabled button, the third a released listener.
// The button is enabled again before the release, so the third tests the subscription alone.
TEST_F(NavigationTest, ButtonClickFromCodeRespectsInteractableAndRunTimeListeners) {
    int clicks = 0;
    Subscription s = top.onClick.Subscribe([&] { ++clicks; });
    top.Press();
    top.interactable = false;
    top.Press();
    top.interactable = true;
    s.Release();
    top.Press();
    EXPECT_EQ(clicks, 1);
    top.onClick.Invoke();
    EXPECT_EQ(clicks, 1) << "the released listener stays gone";
}

TEST_F(NavigationTest, TintFollowsTheState) {
    top.colors.selectedColor = Color::Red();
    top.colors.normalColor = Color::Blue();
    EXPECT_EQ(top.TintColor(), Color::Blue());
    ui.eventSystem->SetSelectedGameObject(&top.GetObject());
    EXPECT_EQ(top.CurrentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(top.TintColor(), Color::Red());
    // Top was selected just before and nothing else has been selected since, so Disabled takes
    // precedence over Selected.
    top.interactable = false;
    EXPECT_EQ(top.CurrentSelectionState(), SelectionState::Disabled);
}

} // namespace
