/*
 * These tests pin down the stateless conversions from SDL's codes and raw numbers to the engine's
 * keys, control names, axis values and screen points. Each one calls static functions of
 * SdlInputMap directly, so no world, frame or SDL start-up is needed. Tables of pairs cover the
 * named cases, loops cover the runs of letters and digits, and the numeric tests look at the ends
 * of each range, where mistakes in scaling or flipping would show.
 */
#include "engine/sdl/SdlInputMap.h"
#include <gtest/gtest.h>
#include <string>

using engine::Key;
using engine::sdl::SdlInputMap;

// A scancode names a physical place on the keyboard, not the letter printed there, so these pairs
// hold under any layout. The mapping is not one to one: both Return and the keypad's Enter give
// Key::Enter.
TEST(SdlInputMap, KeysMapByPosition) {
    struct Case {
        SDL_Scancode scancode;
        Key key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RCTRL, Key::RightCtrl},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_TAB, Key::Tab},
        // Keys the engine has no control for read as none rather than as a neighbour.
        {SDL_SCANCODE_F13, Key::None},
        {SDL_SCANCODE_KP_5, Key::None},
        {SDL_SCANCODE_UNKNOWN, Key::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInputMap::KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

// The loops count up from the first code, which relies on SDL numbering A to Z and 1 to 9 without
// gaps.
TEST(SdlInputMap, EveryLetterAndDigitNamesItsOwnControl) {
    for (int i = 0; i < 26; ++i) {
        Key key = SdlInputMap::KeyFromScancode(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i));
        EXPECT_EQ(engine::KeyName(key), std::string(1, static_cast<char>('a' + i)));
    }
    // Only nine digits are walked, because SDL places 0 after 9 and not before 1; the table above
    // covers 0. The expected side also counts up from Key::Digit1, so those keys must stay in
    // sequence in the enum.
    for (int i = 0; i < 9; ++i) {
        Key key = SdlInputMap::KeyFromScancode(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i));
        EXPECT_EQ(engine::KeyName(key), engine::KeyName(static_cast<Key>(static_cast<int>(Key::Digit1) + i)));
    }
}

TEST(SdlInputMap, MouseAndControllerControls) {
    EXPECT_EQ(SdlInputMap::MouseButtonControl(SDL_BUTTON_LEFT), "leftButton");
    EXPECT_EQ(SdlInputMap::MouseButtonControl(SDL_BUTTON_RIGHT), "rightButton");
    EXPECT_EQ(SdlInputMap::MouseButtonControl(SDL_BUTTON_MIDDLE), "middleButton");
    EXPECT_EQ(SdlInputMap::MouseButtonControl(SDL_BUTTON_X1), "");

    struct Case {
        SDL_GameControllerButton button;
        const char* control;
    };
    const Case buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
        {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
        {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
        {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
        {SDL_CONTROLLER_BUTTON_START, "start"},
        {SDL_CONTROLLER_BUTTON_BACK, "select"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
        {SDL_CONTROLLER_BUTTON_GUIDE, ""},
    };
    for (const Case& c : buttons)
        EXPECT_EQ(SdlInputMap::GamepadButtonControl(c.button), c.control) << c.control;

    // A stick axis gives the name of the whole stick, not of its x or y direction, so the caller
    // has to keep track of the direction itself. A trigger is a control of its own, and
    // IsStickAxis tells the two kinds apart.
    EXPECT_EQ(SdlInputMap::GamepadAxisControl(SDL_CONTROLLER_AXIS_LEFTY), "leftStick");
    EXPECT_EQ(SdlInputMap::GamepadAxisControl(SDL_CONTROLLER_AXIS_RIGHTX), "rightStick");
    EXPECT_EQ(SdlInputMap::GamepadAxisControl(SDL_CONTROLLER_AXIS_TRIGGERLEFT), "leftTrigger");
    EXPECT_FALSE(SdlInputMap::IsStickAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

// The raw range is lopsided, from -32768 to 32767, yet both ends must come out as exactly one in
// size.
TEST(SdlInputMap, AxisValuesReachBothEndsAndRestInTheDeadZone) {
    EXPECT_FLOAT_EQ(SdlInputMap::AxisValue(32767), 1.0f);
    EXPECT_FLOAT_EQ(SdlInputMap::AxisValue(-32768), -1.0f);
    // 3000 / 32767 is about 0.09 and reads as zero, while the 0.16 used below does not, so the
    // default dead zone has to lie between the two.
    EXPECT_FLOAT_EQ(SdlInputMap::AxisValue(3000), 0.0f);
    // SDL's stick y grows downwards: pushed up reads positive once flipped.
    EXPECT_FLOAT_EQ(SdlInputMap::AxisValue(-32768, true), 1.0f);
    // Just past the dead zone the value starts near zero instead of jumping.
    EXPECT_LT(SdlInputMap::AxisValue(static_cast<Sint16>(0.16f * 32767), false), 0.05f);
    // Together with the line above this shows that the range past the dead zone is rescaled:
    // passing the raw 0.16 through would break the upper bound of 0.05.
    EXPECT_GT(SdlInputMap::AxisValue(static_cast<Sint16>(0.16f * 32767), false), 0.0f);
    // A dead zone that is not a number counts as none.
    EXPECT_NEAR(SdlInputMap::AxisValue(16384, false, NAN), 0.5f, 0.001f);
}

// Only y is flipped, as height minus y: 720 - 0 = 720 at the top edge and 720 - 720 = 0 at the
// bottom.
TEST(SdlInputMap, WindowPointsTurnIntoBottomLeftScreenPoints) {
    engine::Vector2 p = SdlInputMap::ToScreenPoint(10.0f, 0.0f, 720);
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 720.0f);
    EXPECT_FLOAT_EQ(SdlInputMap::ToScreenPoint(0.0f, 720.0f, 720).y, 0.0f);
}
