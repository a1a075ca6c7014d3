/*
 * Translates SDL's scancodes, button and axis numbers into the engine's keys and control names,
 * and raw axis values and window points into the engine's ranges. It keeps no state. Input without
 * a counterpart gives Key::None or an empty name, which the event translator takes as a sign to
 * drop the event.
 */
#include "engine/sdl/SdlInputMap.h"
#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Letters, digits 1 to 9 and F1 to F12 are mapped by their distance from the first of the run, so
// Key must list each run without gaps and in SDL's order. SDL_SCANCODE_C lies 2 past A and becomes
// Key::A + 2. Everything else goes through the switch.
Key SdlInputMap::KeyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    // SDL numbers the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    // The keypad's Enter counts as the main one; the other keypad keys fall through to None.
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_GRAVE:
        return Key::Backquote;
    case SDL_SCANCODE_APOSTROPHE:
        return Key::Quote;
    case SDL_SCANCODE_SEMICOLON:
        return Key::Semicolon;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    case SDL_SCANCODE_BACKSLASH:
        return Key::Backslash;
    case SDL_SCANCODE_LEFTBRACKET:
        return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return Key::RightBracket;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    default:
        return Key::None;
    }
}

// The names are string literals, so the returned views stay valid for the whole run. The same
// holds for the two gamepad lookups below.
std::string_view SdlInputMap::MouseButtonControl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return "leftButton";
    case SDL_BUTTON_RIGHT:
        return "rightButton";
    case SDL_BUTTON_MIDDLE:
        return "middleButton";
    default:
        return {};
    }
}

std::string_view SdlInputMap::GamepadButtonControl(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B:
        return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X:
        return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y:
        return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "select";
    case SDL_CONTROLLER_BUTTON_START:
        return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "dpad/right";
    default:
        return {};
    }
}

// Both axes of a stick give the same name, so the name alone does not tell x from y; the caller
// must work that out from the axis and send the two values together.
std::string_view SdlInputMap::GamepadAxisControl(SDL_GameControllerAxis axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return "leftStick";
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return "rightStick";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return "leftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return "rightTrigger";
    default:
        return {};
    }
}

bool SdlInputMap::IsStickAxis(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY ||
           axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY;
}

// With the default dead zone a raw 16384 is about 0.5 and comes out as (0.5 - 0.15) / 0.85, about
// 0.41, while 32767 still gives 1.
float SdlInputMap::AxisValue(Sint16 raw, bool flip, float deadZone) {
    // -32768 has no positive twin: clamp so both ends reach exactly 1.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // Negated after the clamp, so a raw -32768 flips to exactly 1.
    if (flip) v = -v;
    // A dead zone that is not finite counts as none. The upper limit keeps the divisor below at
    // 0.05 or more, so it never reaches zero.
    deadZone = std::clamp(std::isfinite(deadZone) ? deadZone : 0.0f, 0.0f, 0.95f);
    float magnitude = std::fabs(v);
    // Raw 4915 is just under 0.15 and reads as 0; 4916 is just over and gives a value barely above
    // 0. A resting axis also leaves here, so a flipped zero does not come out as -0.
    if (magnitude <= deadZone) return 0.0f;
    // Rescaled past the dead zone so a small push does not jump straight to 0.15.
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), v);
}

Vector2 SdlInputMap::ToScreenPoint(float x, float y, int screenHeight) {
    // Only y turns over: in a frame 720 high, a point 700 down from the top becomes 20 up from the
    // bottom.
    return {x, static_cast<float>(screenHeight) - y};
}

} // namespace engine::sdl
