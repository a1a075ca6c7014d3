/*
 * Translates player-like calls into events on the input system's queue, so simulated input passes
 * through the same steps as other queued input. No control value changes here, and a press stays
 * held until a release is queued for it. Gamepad calls share one lookup, which may add a device at
 * once even though the control event itself waits in the queue.
 */
#include "engine/input/InputInjector.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"

namespace engine {

InputInjector::InputInjector(Runtime& runtime) : input(runtime.GetSystem<InputSystem>()) {}

void InputInjector::PressKey(Key key) {
    // Both values are turned away before KeyName is asked for a control name.
    if (key == Key::None || key == Key::Count) return;
    input.QueueControl(input.Keyboard(), std::string(KeyName(key)), {1.0f, 0.0f});
}

void InputInjector::TypeText(const std::string& utf8) {
    input.QueueText(utf8);
}

void InputInjector::ReleaseKey(Key key) {
    if (key == Key::None || key == Key::Count) return;
    input.QueueControl(input.Keyboard(), std::string(KeyName(key)), {0.0f, 0.0f});
}

InputDevice& InputInjector::ConnectGamepad(const std::string& name, const std::string& displayName,
                                           const std::string& productName) {
    return input.AddDevice(InputDeviceKind::Gamepad, name, displayName, productName);
}

InputDevice& InputInjector::Gamepad() {
    // The system's lookup passes over virtual and disabled pads, so a new pad is connected even
    // when such devices exist.
    if (InputDevice* g = input.Gamepad()) return *g;
    return ConnectGamepad();
}

void InputInjector::PressButton(const std::string& control) {
    input.QueueControl(Gamepad(), control, {1.0f, 0.0f});
}

void InputInjector::ReleaseButton(const std::string& control) {
    input.QueueControl(Gamepad(), control, {0.0f, 0.0f});
}

void InputInjector::SetStick(const std::string& stick, Vector2 value) {
    // "left" becomes "leftStick" and a full control name passes unchanged; whatever else results
    // is refused below, before a gamepad is looked up or connected.
    std::string control = stick == "left" || stick == "right" ? stick + "Stick" : stick;
    if (control != "leftStick" && control != "rightStick") {
        Log::Warning("No gamepad stick \"" + stick + "\"; use left or right");
        return;
    }
    input.QueueControl(Gamepad(), control, value);
}

void InputInjector::MovePointer(Vector2 position) {
    input.QueueControl(input.Mouse(), "position", position);
}

void InputInjector::PressPointer(Vector2 position) {
    // The move must be queued first: a press takes the pointer position known when it is applied,
    // so in the other order it would land at the previous spot.
    MovePointer(position);
    MouseButton(0, true);
}

void InputInjector::ReleasePointer(Vector2 position) {
    MovePointer(position);
    MouseButton(0, false);
}

void InputInjector::MouseButton(int button, bool down) {
    static const char* names[] = {"leftButton", "rightButton", "middleButton"};
    // The check keeps the index inside the three names, where 0 is left, 1 right and 2 middle.
    if (button < 0 || button > 2) {
        Log::Warning("No mouse button " + std::to_string(button) + "; use 0, 1 or 2");
        return;
    }
    input.QueueControl(input.Mouse(), names[button], {down ? 1.0f : 0.0f, 0.0f});
}

void InputInjector::TouchDown(int fingerId, Vector2 position) {
    input.QueueTouch(fingerId, TouchPhase::Began, position);
}

void InputInjector::TouchMove(int fingerId, Vector2 position) {
    // A finger with no touch on record when this is applied is ignored with a warning.
    input.QueueTouch(fingerId, TouchPhase::Moved, position);
}

void InputInjector::TouchUp(int fingerId, Vector2 position) {
    input.QueueTouch(fingerId, TouchPhase::Ended, position);
}

void InputInjector::SetControl(InputDevice& device, const std::string& control, Vector2 value) {
    input.QueueControl(device, control, value);
}

} // namespace engine
