#include "engine/ui/OnScreenControl.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine::ui {

void OnScreenControl::SendValueToControl(Vector2 value) {
    std::string_view path = serializedControlPath;
    InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    InputDevice* device = nullptr;
    std::string control;
    if (path.starts_with("<Gamepad>/") && path.size() > 10) {
        device = &input.VirtualGamepad();
        control = std::string(path.substr(10));
    } else if (path.starts_with("<Keyboard>/") && path.size() > 11) {
        device = &input.Keyboard();
        control = std::string(path.substr(11));
    }
    if (!device) {
        if (!warned)
            Log::Warning("On-screen control path \"" + serializedControlPath +
                             "\" is not a <Gamepad>/ or <Keyboard>/ control; nothing is sent",
                         &GetObject());
        warned = true;
        return;
    }
    atRest = value == Vector2{};
    input.QueueControl(*device, control, value);
}

void OnScreenControl::OnDeactivate() {
    // A control hidden while held must not leave its button down.
    if (!atRest) SendDefaultValueToControl();
}

} // namespace engine::ui
