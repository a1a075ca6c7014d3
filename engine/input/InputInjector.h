#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include <string>

namespace engine {

class InputDevice;
class InputSystem;
class Runtime;

// Feeds device input as a player would, for tests and the runner's script. What it queues lands at
// the start of the next frame.
class InputInjector {
public:
    explicit InputInjector(Runtime& runtime);

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(const std::string& utf8);
    // Gamepad controls by name ("buttonSouth", "start", "dpad/up") on the first hardware gamepad,
    // which is connected as "Gamepad" when there is none.
    void PressButton(const std::string& control);
    void ReleaseButton(const std::string& control);
    // "left" or "right" (or a full control name such as "leftStick").
    void SetStick(const std::string& stick, Vector2 value);
    void MovePointer(Vector2 position);
    void PressPointer(Vector2 position);
    void ReleasePointer(Vector2 position);
    void MouseButton(int button, bool down);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void SetControl(InputDevice& device, const std::string& control, Vector2 value);

    InputDevice& ConnectGamepad(const std::string& name = "Gamepad",
                                const std::string& displayName = "Gamepad",
                                const std::string& productName = "Gamepad");
    InputDevice& Gamepad();

private:
    InputSystem& input;
};

} // namespace engine
