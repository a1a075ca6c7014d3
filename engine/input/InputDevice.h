#pragma once
#include "engine/core/Vector2.h"
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputDeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };

// One input device and the state of its controls. Buttons and axes keep their value in x; sticks,
// positions and deltas are 2D. The gamepad's "dpad" reads as a vector built from its four buttons.
class InputDevice {
public:
    InputDevice(int id, InputDeviceKind kind, std::string name, std::string displayName,
                std::string productName, bool isVirtual);

    int DeviceId() const { return id; }
    InputDeviceKind Kind() const { return kind; }
    // "Keyboard", "Mouse", "Gamepad" or "Touchscreen": the part of a control path between < and >.
    std::string_view Layout() const;
    const std::string& Name() const { return name; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& ProductName() const { return productName; }
    std::string Path() const { return "/" + name; }
    // Fed by on-screen controls rather than hardware.
    bool IsVirtual() const { return isVirtual; }
    bool Enabled() const { return enabled; }

    const std::vector<std::string>& Usages() const { return usages; }
    bool HasUsage(std::string_view usage) const;
    void AddUsage(std::string usage);
    void RemoveUsage(std::string_view usage);

    // Sub-controls of a vector: "leftStick/x", "leftStick/up", "dpad/left".
    Vector2 ReadControl(std::string_view control) const;
    float ReadButton(std::string_view control) const { return ReadControl(control).x; }
    bool IsPressed(std::string_view control) const { return ReadButton(control) >= kPressPoint; }
    bool WentDownThisFrame(std::string_view control) const {
        return wentDown.count(std::string(control)) > 0;
    }
    bool WentUpThisFrame(std::string_view control) const { return wentUp.count(std::string(control)) > 0; }
    bool AnyButtonWentDown() const { return !wentDown.empty(); }
    bool AnyButtonHeld() const;

    // Controls whose value is a 2D vector rather than a button or axis.
    static bool IsVectorControl(std::string_view control);
    static constexpr float kPressPoint = 0.5f;

private:
    friend class InputSystem;
    // Returns true when a button crossed the press point either way.
    bool WriteControl(const std::string& control, Vector2 value);
    void ResetControls();
    void BeginFrame();

    int id;
    InputDeviceKind kind;
    std::string name;
    std::string displayName;
    std::string productName;
    bool isVirtual;
    bool enabled = true;
    std::vector<std::string> usages;
    std::map<std::string, Vector2, std::less<>> controls;
    std::set<std::string> wentDown; // buttons that crossed the press point this frame
    std::set<std::string> wentUp;
};

} // namespace engine
