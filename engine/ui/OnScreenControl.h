#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include <string>

namespace engine::ui {

// Base of the on-screen controls: each feeds one control of the virtual gamepad (or the keyboard)
// by its path, "<Gamepad>/buttonSouth" or "<Gamepad>/leftStick". Values land at the start of the
// next frame, as device input does. Deactivation puts the control back to rest.
class OnScreenControl : public Component {
public:
    std::string serializedControlPath;

    const std::string& ControlPath() const { return serializedControlPath; }
    void SendValueToControl(Vector2 value);
    void SendValueToControl(float value) { SendValueToControl(Vector2{value, 0.0f}); }
    void SendDefaultValueToControl() { SendValueToControl(Vector2{}); }

protected:
    void OnDeactivate() override;

private:
    bool atRest = true;
    bool warned = false;
};

} // namespace engine::ui
