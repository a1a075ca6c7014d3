#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include <SDL.h>
#include <string_view>

namespace engine::sdl {

// What the window's input turns into on the engine's devices. Pure functions, so the mapping can
// be checked without a window.
class SdlInputMap {
public:
    // By physical key position, so WASD stays where it is on any keyboard layout. Keys the engine
    // does not know read as None.
    static Key KeyFromScancode(SDL_Scancode scancode);
    // "leftButton", "rightButton", "middleButton"; empty for the side buttons.
    static std::string_view MouseButtonControl(Uint8 button);
    // Controller buttons by position: A is "buttonSouth", B "buttonEast"; the pad's "dpad/up" etc.
    static std::string_view GamepadButtonControl(SDL_GameControllerButton button);
    // The stick an axis belongs to ("leftStick", "rightStick"), or a trigger; empty when unknown.
    static std::string_view GamepadAxisControl(SDL_GameControllerAxis axis);
    static bool IsStickAxis(SDL_GameControllerAxis axis);
    // Raw axis to -1..1 with a dead zone around the centre; SDL's stick y grows downwards, the
    // engine's upwards, so `flip` negates it.
    static float AxisValue(Sint16 raw, bool flip = false, float deadZone = 0.15f);
    // SDL's window point (top-left origin) to the engine's screen point (bottom-left origin).
    static Vector2 ToScreenPoint(float x, float y, int screenHeight);
};

} // namespace engine::sdl
