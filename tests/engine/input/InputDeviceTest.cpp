/*
 * Simulates keys, pointers, touches and gamepads and checks what the static Input queries and the
 * InputSystem's device list report. Injected input is queued and becomes visible with the next
 * stepped frame, so the tests inject, step, then read. Presses and releases are edges that last
 * one frame, while held state persists until a release. Changes to the device list itself, such as
 * disabling a pad, are checked without stepping a frame.
 */
#include "engine/input/InputDevice.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputPollingTest : public ::testing::Test {
protected:
    TestWorld world;
    // Needs the runtime of world, so it has to be declared after it.
    InputInjector inject{world.runtime};
};

TEST_F(InputPollingTest, KeyDownHeldAndUpAreFrameEdges) {
    inject.PressKey(Key::Escape);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    // Nothing new is injected, so the key is merely held: the down edge is gone but AnyKey still
    // answers true.
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "edge-triggered: a held key does not repeat";
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
    inject.ReleaseKey(Key::Escape);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputPollingTest, AnyKeyDownCoversEveryKindOfButton) {
    // One way to press something; what names it in the failure message.
    struct Case {
        const char* what;
        std::function<void(InputInjector&, InputSystem&)> press;
    };
    const Case cases[] = {
        {"mouse",
         [](InputInjector& i, InputSystem&) {
             i.PressPointer({5, 5});
         }},
        {"gamepad", [](InputInjector& i, InputSystem&) { i.PressButton("buttonEast"); }},
        {"dpad", [](InputInjector& i, InputSystem&) { i.PressButton("dpad/up"); }},
        {"touch",
         [](InputInjector& i, InputSystem&) {
             i.TouchDown(0, {1, 1});
         }},
        {"on-screen button",
         [](InputInjector&, InputSystem& s) {
             // Goes straight to the virtual gamepad's control instead of through the injector. The
             // press is sent as {1, 0}.
             s.QueueControl(s.VirtualGamepad(), "buttonSouth", {1, 0});
         }},
    };
    for (const Case& c : cases) {
        // No case lets go of its button, so each gets a world of its own; otherwise a button held
        // from the previous case could affect the next.
        TestWorld w;
        InputInjector i{w.runtime};
        c.press(i, w.runtime.GetSystem<InputSystem>());
        w.StepFrames(1);
        EXPECT_TRUE(Input::AnyKeyDown()) << c.what;
        w.StepFrames(1);
        EXPECT_FALSE(Input::AnyKeyDown()) << c.what;
    }
}

TEST_F(InputPollingTest, StickMovesAreNotKeyPresses) {
    // Full tilt, to show that even the largest stick move is not taken for a button.
    inject.SetStick("left", {1, 0});
    world.StepFrames(1);
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST_F(InputPollingTest, TouchesArePolledWithPhases) {
    inject.TouchDown(3, {10, 20});
    world.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: finger 3 is the only touch, so it
    // sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // With no new event the touch stays in the list and only its phase changes.
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    inject.TouchMove(3, {30, 20});
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (10, 20) to (30, 20). The same move also drives PointerPosition.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 20));
    inject.TouchUp(3, {30, 20});
    world.StepFrames(1);
    // An ended touch remains readable for one frame, so its end can be polled, and leaves the list
    // in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // Cleared so that the warning checked below must come from this read past the end of the list.
    world.log.Clear();
    // Reading past the end gives a touch with finger id 0, not the old finger 3.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "GetTouch"));
}

TEST_F(InputPollingTest, TouchUpWithoutDownIsLoggedAndIgnored) {
    inject.TouchUp(1, {0, 0});
    world.StepFrames(1);
    // The stray release does not even create a touch that ends in the same frame.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "without going down"));
}

TEST_F(InputPollingTest, MousePositionFollowsThePointer) {
    inject.MovePointer({100, 200});
    world.StepFrames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 200));
}

class InputDeviceListTest : public ::testing::Test {
protected:
    TestWorld world;
    InputSystem& input = world.runtime.GetSystem<InputSystem>();
    InputInjector inject{world.runtime};
};

TEST_F(InputDeviceListTest, DevicesHaveNamesAndUniquePaths) {
    InputDevice& a = inject.ConnectGamepad("Gamepad", "Xbox Controller", "Controller (Xbox One)");
    // Given the same first argument as the pad above, so the two would clash if paths were not
    // made unique.
    InputDevice& b = inject.ConnectGamepad("Gamepad", "uinput-fpc", "uinput-fpc");
    EXPECT_NE(a.Path(), b.Path());
    // Finds the second pad and not the first, so the names differ as well.
    EXPECT_EQ(input.FindDevice(b.Name()), &b);
    EXPECT_EQ(b.DisplayName(), "uinput-fpc");
    // With two pads connected and neither used, the first one is the current gamepad.
    EXPECT_EQ(input.Gamepad(), &a);
}

TEST_F(InputDeviceListTest, DisabledDeviceDropsInputAndLetsGoOfHeldButtons) {
    InputDevice& pad = inject.ConnectGamepad();
    inject.PressButton("buttonSouth");
    world.StepFrames(1);
    EXPECT_TRUE(pad.IsPressed("buttonSouth"));
    std::vector<InputDeviceChange> changes;
    Subscription s =
        input.onDeviceChange.Subscribe([&](InputDevice&, InputDeviceChange c) { changes.push_back(c); });
    // Takes effect at once: the held button is let go and the pad stops being the current gamepad
    // before any frame is stepped.
    input.SetDeviceEnabled(pad, false);
    EXPECT_FALSE(pad.IsPressed("buttonSouth"));
    EXPECT_EQ(input.Gamepad(), nullptr);
    // Addressed to the disabled pad directly, since input.Gamepad() no longer offers it. The event
    // is dropped and leaves no press behind.
    inject.SetControl(pad, "buttonNorth", {1, 0});
    world.StepFrames(1);
    EXPECT_FALSE(pad.IsPressed("buttonNorth"));
    EXPECT_FALSE(Input::AnyKeyDown());
    input.SetDeviceEnabled(pad, true);
    // The subscription began after the pad was connected, so only the two switches are listed, in
    // order.
    EXPECT_EQ(changes,
              (std::vector<InputDeviceChange>{InputDeviceChange::Disabled, InputDeviceChange::Enabled}));
}

TEST_F(InputDeviceListTest, UsagesCanBeRemoved) {
    InputDevice& pad = inject.ConnectGamepad();
    pad.AddUsage("Back");
    pad.AddUsage("Back");
    // Adding the same usage twice keeps one entry, so a single removal is enough.
    EXPECT_EQ(pad.Usages().size(), 1u);
    pad.RemoveUsage("Back");
    EXPECT_FALSE(pad.HasUsage("Back"));
}

TEST_F(InputDeviceListTest, StickSubControlsAndDpadVector) {
    InputDevice& pad = inject.ConnectGamepad();
    inject.SetStick("left", {-0.5f, 0.75f});
    inject.PressButton("dpad/left");
    world.StepFrames(1);
    // Each half of an axis reads as a button from 0 up: x = -0.5 gives left 0.5, and right 0
    // rather than -0.5.
    EXPECT_FLOAT_EQ(pad.ReadButton("leftStick/left"), 0.5f);
    EXPECT_FLOAT_EQ(pad.ReadButton("leftStick/right"), 0.0f);
    EXPECT_FLOAT_EQ(pad.ReadButton("leftStick/y"), 0.75f);
    // The four d-pad buttons also read as one vector, here from the left button alone.
    EXPECT_EQ(pad.ReadControl("dpad"), Vector2(-1, 0));
}

TEST_F(InputDeviceListTest, BuiltInDevicesCannotBeRemoved) {
    // The request is refused with a warning and the keyboard stays in the list.
    input.RemoveDevice(input.Keyboard());
    EXPECT_NE(input.FindDevice("Keyboard"), nullptr);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "cannot be removed"));
}

} // namespace
