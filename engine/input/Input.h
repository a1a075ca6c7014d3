#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// Polling of the current runtime's devices, as read at the start of this frame.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // A key, mouse button, gamepad button (on-screen ones included) or touch went down this frame.
    static bool AnyKeyDown();
    // A key, mouse button or gamepad button is held, or a finger is down.
    static bool AnyKey();
    static Vector2 MousePosition();
    // The last position of the mouse or of a finger.
    static Vector2 PointerPosition();
    static int TouchCount();
    // A default touch, logged, for an index out of range.
    static Touch GetTouch(int index);
};

} // namespace engine
