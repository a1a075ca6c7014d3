/*
 * Forwards polling calls to the input system and keeps no state of its own. Key and mouse button
 * queries look a control up by name on their device and answer false while that device is
 * disabled. Touch queries read the system's list of touches.
 */
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include <string>

namespace engine {

namespace {
const char* MouseButtonName(int button) {
    switch (button) {
    case 0:
        return "leftButton";
    case 1:
        return "rightButton";
    case 2:
        return "middleButton";
    default:
        // Null marks a number without a button, so the button queries answer false for 3 or -1.
        return nullptr;
    }
}
} // namespace

bool Input::GetKey(Key key) {
    const InputDevice& k = InputSystem::Get().Keyboard();
    return k.Enabled() && k.IsPressed(KeyName(key));
}

bool Input::GetKeyDown(Key key) {
    const InputDevice& k = InputSystem::Get().Keyboard();
    return k.Enabled() && k.WentDownThisFrame(KeyName(key));
}

bool Input::GetKeyUp(Key key) {
    const InputDevice& k = InputSystem::Get().Keyboard();
    return k.Enabled() && k.WentUpThisFrame(KeyName(key));
}

bool Input::GetMouseButton(int button) {
    const char* name = MouseButtonName(button);
    const InputDevice& m = InputSystem::Get().Mouse();
    // The name is tested first, so a null one never reaches the device lookup.
    return name && m.Enabled() && m.IsPressed(name);
}

bool Input::GetMouseButtonDown(int button) {
    const char* name = MouseButtonName(button);
    const InputDevice& m = InputSystem::Get().Mouse();
    return name && m.Enabled() && m.WentDownThisFrame(name);
}

bool Input::GetMouseButtonUp(int button) {
    const char* name = MouseButtonName(button);
    const InputDevice& m = InputSystem::Get().Mouse();
    return name && m.Enabled() && m.WentUpThisFrame(name);
}

bool Input::AnyKeyDown() {
    return InputSystem::Get().AnyButtonWentDown();
}

bool Input::AnyKey() {
    return InputSystem::Get().AnyButtonHeld();
}

Vector2 Input::MousePosition() {
    return InputSystem::Get().Mouse().ReadControl("position");
}

Vector2 Input::PointerPosition() {
    return InputSystem::Get().PointerPosition();
}

int Input::TouchCount() {
    return static_cast<int>(InputSystem::Get().Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Get().Touches();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // two touches down, 0 and 1 are valid.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input::GetTouch(" + std::to_string(index) + ") with " + std::to_string(touches.size()) +
                     " touches down; check TouchCount first");
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

} // namespace engine
