/*
 * Checks that on-screen buttons and sticks turn touches into values on the virtual gamepad. Each
 * test places a control bound to a path, sends touches at its centre and steps frames before
 * reading the gamepad or an action. Touches and control values take effect in different frames,
 * which is why most steps come in pairs.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "tests/engine/ui/UiTestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class OnScreenControlTest : public ::testing::Test {
protected:
    UiTestWorld ui;
    InputSystem& input = ui.world.runtime.GetSystem<InputSystem>();

    // The path doubles as the object's name. The Image is the surface the touch hits, and the
    // control path is filled in after the component is added, before any frame runs.
    template <class T> T& Add(const std::string& path, Vector2 centre) {
        RectTransform& rect = ui.AddRect(path, centre, {100, 100});
        rect.GetObject().AddComponent<Image>();
        T& control = rect.GetObject().template AddComponent<T>();
        control.serializedControlPath = path;
        return control;
    }
};

// The fixture starts on the "UI" map, so the test switches to "Player" for Interact to be heard.
// Holding the button over two frames must still perform the action once.
TEST_F(OnScreenControlTest, ButtonSendsOneWhilePressedAndZeroOnRelease) {
    Add<OnScreenButton>("<Gamepad>/buttonSouth", {200, 200});
    ui.player->SwitchCurrentActionMap("Player");
    int interacts = 0;
    Subscription s = ui.player->AddActionHandler("Interact", [&](const InputAction::CallbackContext& c) {
        if (c.performed()) ++interacts;
    });
    ui.inject.TouchDown(0, {200, 200});
    ui.world.StepFrames(2); // the control's value lands on the next frame
    EXPECT_TRUE(input.VirtualGamepad().IsPressed("buttonSouth"));
    EXPECT_EQ(interacts, 1);
    ui.inject.TouchUp(0, {200, 200});
    ui.world.StepFrames(2);
    EXPECT_FALSE(input.VirtualGamepad().IsPressed("buttonSouth"));
}

TEST_F(OnScreenControlTest, OnScreenPressCountsAsAnyKeyDown) {
    Add<OnScreenButton>("<Gamepad>/buttonEast", {200, 200});
    ui.inject.TouchDown(0, {200, 200});
    ui.world.StepFrames(1);
    ui.world.StepFrames(1);
    EXPECT_TRUE(Input::AnyKeyDown());
}

// No TouchUp is sent, so the release can come only from the object being deactivated.
TEST_F(OnScreenControlTest, HidingAHeldButtonReleasesIt) {
    OnScreenButton& b = Add<OnScreenButton>("<Gamepad>/start", {200, 200});
    ui.inject.TouchDown(0, {200, 200});
    ui.world.StepFrames(2);
    b.GetObject().SetActive(false);
    ui.world.StepFrames(1);
    EXPECT_FALSE(input.VirtualGamepad().IsPressed("start"));
}

// The offset from the press point is divided by movementRange: 50 / 100 gives 0.5. A pull of 300
// would give 3 and is clamped to 1, although the finger is by then far outside the control.
TEST_F(OnScreenControlTest, StickSendsTheClampedOffsetAndCentresOnRelease) {
    OnScreenStick& stick = Add<OnScreenStick>("<Gamepad>/leftStick", {300, 300});
    stick.movementRange = 100;
    ui.inject.TouchDown(1, {300, 300});
    ui.world.StepFrames(1);
    ui.inject.TouchMove(1, {350, 300});
    ui.world.StepFrames(2);
    EXPECT_EQ(input.VirtualGamepad().ReadControl("leftStick"), Vector2(0.5f, 0));
    ui.inject.TouchMove(1, {300, 600});
    ui.world.StepFrames(2);
    EXPECT_EQ(input.VirtualGamepad().ReadControl("leftStick"), Vector2(0, 1));
    ui.inject.TouchUp(1, {300, 600});
    ui.world.StepFrames(2);
    EXPECT_EQ(input.VirtualGamepad().ReadControl("leftStick"), Vector2(0, 0));
}

// Calls the handlers directly, without frames or touches. Both press and release use the bad path,
// yet only one log entry may result.
TEST_F(OnScreenControlTest, UnknownPathIsLoggedOnce) {
    OnScreenButton& b = Add<OnScreenButton>("<Joystick>/trigger", {200, 200});
    PointerEventData data;
    b.OnPointerDown(data);
    b.OnPointerUp(data);
    EXPECT_EQ(ui.world.log.Count("<Joystick>/trigger"), 1);
}

} // namespace
