/*
 * Stores control values by name and turns writes into per-frame button edges. A write saves the
 * value and, for a button, records a crossing of the press point in one of two sets; starting a
 * frame empties the sets but keeps the values. Reads work from the same map and derive the dpad
 * vector and the stick parts on demand, so a control that was never written reads as zero.
 */
#include "engine/input/InputDevice.h"
#include <algorithm>
#include <cmath>

namespace engine {

InputDevice::InputDevice(int id, InputDeviceKind kind, std::string name, std::string displayName,
                         std::string productName, bool isVirtual)
    : id(id), kind(kind), name(std::move(name)), displayName(std::move(displayName)),
      productName(std::move(productName)), isVirtual(isVirtual) {}

std::string_view InputDevice::Layout() const {
    switch (kind) {
    case InputDeviceKind::Keyboard:
        return "Keyboard";
    case InputDeviceKind::Mouse:
        return "Mouse";
    case InputDeviceKind::Gamepad:
        return "Gamepad";
    case InputDeviceKind::Touchscreen:
        return "Touchscreen";
    }
    return "";
}

bool InputDevice::HasUsage(std::string_view usage) const {
    return std::find(usages.begin(), usages.end(), usage) != usages.end();
}

void InputDevice::AddUsage(std::string usage) {
    if (!HasUsage(usage)) usages.push_back(std::move(usage));
}

void InputDevice::RemoveUsage(std::string_view usage) {
    std::erase_if(usages, [&](const std::string& u) { return u == usage; });
}

bool InputDevice::IsVectorControl(std::string_view control) {
    return control == "leftStick" || control == "rightStick" || control == "position" || control == "delta" ||
           control == "scroll" || control == "dpad";
}

Vector2 InputDevice::ReadControl(std::string_view control) const {
    if (control == "dpad")
        return {ReadButton("dpad/right") - ReadButton("dpad/left"),
                ReadButton("dpad/up") - ReadButton("dpad/down")};
    auto it = controls.find(control);
    if (it != controls.end()) return it->second;
    // With leftStick at (0.3, -0.8), "leftStick/down" splits into "leftStick" and "down" and reads
    // 0.8, while "leftStick/up" is clamped to 0.
    size_t slash = control.rfind('/');
    if (slash == std::string_view::npos) return {};
    std::string_view parent = control.substr(0, slash);
    std::string_view part = control.substr(slash + 1);
    // The dpad's parts are stored buttons, so one that reaches this point was never written and
    // reads zero. Going on would read the dpad, which reads its four buttons, and recurse without
    // end.
    if (!IsVectorControl(parent) || parent == "dpad") return {};
    Vector2 v = ReadControl(parent);
    if (part == "x") return {v.x, 0.0f};
    if (part == "y") return {v.y, 0.0f};
    if (part == "up") return {std::max(0.0f, v.y), 0.0f};
    if (part == "down") return {std::max(0.0f, -v.y), 0.0f};
    if (part == "left") return {std::max(0.0f, -v.x), 0.0f};
    if (part == "right") return {std::max(0.0f, v.x), 0.0f};
    return {};
}

bool InputDevice::AnyButtonHeld() const {
    // Vectors are passed over because their x is no button value: a pointer resting at x = 300
    // would otherwise count as held.
    for (const auto& [control, value] : controls)
        if (!IsVectorControl(control) && value.x >= kPressPoint) return true;
    return false;
}

bool InputDevice::WriteControl(const std::string& control, Vector2 value) {
    Vector2& slot = controls[control];
    // Copied before the store, since an edge needs both values: 0.4 to 0.6 goes down, 0.6 to 0.9
    // is no edge.
    Vector2 old = slot;
    slot = value;
    if (IsVectorControl(control)) return false;
    bool wasDown = old.x >= kPressPoint;
    bool isDown = value.x >= kPressPoint;
    if (isDown && !wasDown) wentDown.insert(control);
    if (!isDown && wasDown) wentUp.insert(control);
    return isDown != wasDown;
}

void InputDevice::ResetControls() {
    // Writing zeros through WriteControl records held buttons as released this frame. The names
    // already exist in the map, so the loop inserts nothing while it iterates.
    for (auto& [control, value] : controls)
        WriteControl(control, {});
}

void InputDevice::BeginFrame() {
    wentDown.clear();
    wentUp.clear();
}

} // namespace engine
