/*
 * These tests feed hand-built SDL events to a translator and check what the engine's input system,
 * quit flag and user interface make of them. Most follow one path: build an event, pass it to
 * Handle, step a frame, then read the keyboard, mouse, gamepad or typed text. Device state is read
 * after a stepped frame, while quitting and controller hot-plugging are checked straight after
 * Handle. The last test goes further and sends window clicks through a camera, a button and a
 * collider, so that the conversion of coordinates is proved from end to end.
 */
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/support/TestWorld.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using engine::sdl::SdlEventTranslator;

namespace {

// SDL_Event is a union whose members all begin with the type, so filling in the key part leaves
// the type set on the line above it intact.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// The position is in SDL window points, measured from the top left, so callers pass y before any
// flip.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// GoogleTest builds a new fixture for each test, so a key or button left down in one test cannot
// leak into the next. The member order matters: input and translator both take world.runtime, so
// world has to be constructed first and destroyed last.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::InputSystem& input = world.runtime.GetSystem<engine::InputSystem>();
    // 720 is the window height that the expected pointer positions are worked out from.
    SdlEventTranslator translator{world.runtime, 720};
};

} // namespace

TEST_F(SdlEventTranslatorTest, KeysPressAndReleaseTheKeyboard) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    world.StepFrames(1);
    EXPECT_TRUE(input.Keyboard().IsPressed("space"));
    EXPECT_TRUE(input.Keyboard().WentDownThisFrame("space"));

    translator.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    world.StepFrames(1);
    EXPECT_FALSE(input.Keyboard().IsPressed("space"));
}

// The second event differs from the first only in its repeat flag. It is handled in a frame of its
// own, so a translator that took it for a new press would show up in WentDownThisFrame.
TEST_F(SdlEventTranslatorTest, KeyRepeatsAreNotNewPresses) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    world.StepFrames(1);
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
    world.StepFrames(1);
    EXPECT_TRUE(input.Keyboard().IsPressed("w"));
    EXPECT_FALSE(input.Keyboard().WentDownThisFrame("w"));
}

TEST_F(SdlEventTranslatorTest, LosingFocusReleasesWhatWasHeld) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    translator.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
    world.StepFrames(1);
    // This proves the key was held first; without it the final check on the key would also pass if
    // the press had never arrived.
    ASSERT_TRUE(input.Keyboard().IsPressed("d"));

    // No key-up or button-up event is sent in this test, so the focus event alone has to clear
    // both devices.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translator.Handle(focus);
    world.StepFrames(1);
    // Otherwise the hero would keep walking after an alt-tab.
    EXPECT_FALSE(input.Keyboard().IsPressed("d"));
    EXPECT_FALSE(input.Mouse().IsPressed("leftButton"));
}

// No motion event comes before the first click, so the pointer position has to be taken from the
// button event itself. The height is flipped: 720 - 20 = 700, and after the move 720 - 700 = 20.
TEST_F(SdlEventTranslatorTest, MouseClicksLandWhereThePointerIsFromTheBottomLeft) {
    translator.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20));
    world.StepFrames(1);
    EXPECT_TRUE(input.Mouse().IsPressed("leftButton"));
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(input.PointerPosition().y, 700.0f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 700;
    translator.Handle(motion);
    translator.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 700));
    world.StepFrames(1);
    EXPECT_FALSE(input.Mouse().IsPressed("leftButton"));
    EXPECT_FLOAT_EQ(input.PointerPosition().y, 20.0f);
}

// strncpy fills whatever the text leaves over with zeros, so a short string ends in a terminator
// inside the buffer. The last byte is outside the copy.
SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    return e;
}

// Text is checked by two routes: TypedText, read after the frame, and the onText callback, which
// gathers pieces in order of arrival. Both must give the same three bytes, the letter followed by
// the two-byte character.
TEST_F(SdlEventTranslatorTest, TypedTextReachesTheInputInOrder) {
    std::string heard;
    engine::Subscription listening = input.onText.Subscribe([&](const std::string& t) { heard += t; });
    // Letters as the layout makes them, beside the key presses: a shifted key and a multi-byte one.
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Z));
    translator.Handle(TextEvent("Z"));
    translator.Handle(TextEvent("\xC3\xA1")); // a with acute
    translator.Handle(TextEvent(""));         // an empty event adds nothing
    world.StepFrames(1);
    EXPECT_EQ(input.TypedText(), "Z\xC3\xA1");
    EXPECT_EQ(heard, "Z\xC3\xA1");
    EXPECT_TRUE(input.Keyboard().IsPressed("z")) << "the key itself still presses";

    world.StepFrames(1);
    EXPECT_EQ(input.TypedText(), "") << "text belongs to the frame it was typed in";
}

// With every byte set to 'x' the array holds no terminator, so the reader has to stop at the
// array's size. The expected string therefore has exactly sizeof(e.text.text) characters.
TEST_F(SdlEventTranslatorTest, AFullTextEventIsReadWithinItsBuffer) {
    // SDL fills the buffer to its end on a long composition; nothing past it is read.
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memset(e.text.text, 'x', sizeof(e.text.text));
    translator.Handle(e);
    world.StepFrames(1);
    EXPECT_EQ(input.TypedText(), std::string(sizeof(e.text.text), 'x'));
}

// Nothing is released before the check, so an unmapped key or button that was wrongly recorded
// would still count as held.
TEST_F(SdlEventTranslatorTest, UnknownInputIsIgnored) {
    translator.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F20));
    translator.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 1, 1));
    // Events for a controller that was never connected change nothing.
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 42;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    translator.Handle(button);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    translator.Handle(removed);
    world.StepFrames(1);
    EXPECT_FALSE(input.AnyButtonHeld());
    EXPECT_EQ(input.Gamepad(), nullptr);
}

// The request is visible as soon as Handle returns; no frame is stepped in between.
TEST_F(SdlEventTranslatorTest, TheCloseButtonQuits) {
    EXPECT_FALSE(world.runtime.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator.Handle(quit);
    EXPECT_TRUE(world.runtime.QuitRequested());
}

// SDL's virtual joystick stands in for a controller being plugged in and pulled out.
TEST_F(SdlEventTranslatorTest, HotPluggedControllersComeAndGo) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The virtual device has 6 axes, 15 buttons and no hats. The call returns a device index, or a
    // negative number on failure.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));

    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // SDL uses `which` in two ways: an added event carries the device index, while the removed,
    // button and axis events carry the instance id. Mixing them up would address the wrong
    // controller, or none.
    added.cdevice.which = index;
    translator.Handle(added);
    translator.Handle(added); // the start-up scan and the event both report it
    EXPECT_EQ(translator.ConnectedControllers(), 1);
    // A fatal assertion, because the gamepad pointer is dereferenced further down.
    ASSERT_NE(input.Gamepad(), nullptr);

    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = instance;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    translator.Handle(press);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = instance;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest raw value means the stick is pushed fully up. SDL's y grows downwards, so the
    // engine's y is expected to be +1.
    axis.caxis.value = -32768;
    translator.Handle(axis);
    world.StepFrames(1);
    EXPECT_TRUE(input.Gamepad()->IsPressed("buttonSouth"));
    EXPECT_FLOAT_EQ(input.Gamepad()->ReadControl("leftStick").y, 1.0f);

    // The count and the gamepad pointer are checked right after the event, so the controller must
    // go at once and not at the next frame.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = instance;
    translator.Handle(removed);
    EXPECT_EQ(translator.ConnectedControllers(), 0);
    EXPECT_EQ(input.Gamepad(), nullptr);

    // Detaching takes the device index again, not the instance id, and must come before the
    // subsystem is shut down.
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

namespace {

// Counts presses of the pointer on its object's collider.
class PressCounter final : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    int presses = 0;
    void OnPointerDown(engine::ui::PointerEventData&) override { ++presses; }
};

} // namespace

// A click in the window, in SDL's window points (top-left origin) on a 1920 x 1080 window, reaches the
// control under it, and a click beside every control reaches the world collider there.
TEST(SdlWindowClicks, ReachUserInterfaceControlsAndWorldColliders) {
    UiTestWorld ui;
    SdlEventTranslator translator{ui.world.runtime, 1080};
    engine::Object& cam = ui.world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>(); // 1920 x 1080, 108 pixels per unit
    engine::Object& crate = ui.world.CreateObject("Crate");
    crate.transform.SetPosition({-5.0f, 0.0f, 0.0f}); // window point (420, 540)
    crate.AddComponent<engine::BoxCollider2D>();
    PressCounter& counter = crate.AddComponent<PressCounter>();
    int clicks = 0;
    engine::ui::Button& button = ui.AddButton("Start", {1500.0f, 800.0f}); // window point (1500, 280)
    engine::Subscription clicked = button.onClick.Subscribe([&] { ++clicks; });
    ui.world.StepFrames(1);

    // Press and release go into separate frames, so the interface sees the button down in one and
    // up in the next.
    auto click = [&](int x, int y) {
        translator.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
        ui.world.StepFrames(1);
        translator.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
        ui.world.StepFrames(1);
    };
    click(1500, 280);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter.presses, 0);
    click(420, 540);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter.presses, 1);
    // Without the flip, 800 would be taken as a height from the bottom and hit the button. With it
    // the point is 1080 - 800 = 280 from the bottom, about 5 units right of the camera and so far
    // from the crate.
    click(1500, 800); // the button's height mirrored: nothing there
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter.presses, 1);
}
