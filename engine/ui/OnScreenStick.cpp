#include "engine/ui/OnScreenStick.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine::ui {

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
    held = true;
    pointerId = eventData.pointerId;
    start = eventData.position;
    value = {};
}

void OnScreenStick::OnPointerUp(PointerEventData& eventData) {
    if (!held || eventData.pointerId != pointerId) return;
    held = false;
    value = {};
    SendDefaultValueToControl();
}

void OnScreenStick::OnFrame() {
    if (!held) return;
    InputSystem& input = GetRuntime().GetSystem<InputSystem>();
    Vector2 at = start;
    if (pointerId == InputSystem::kMousePointerId) {
        at = input.Mouse().ReadControl("position");
    } else {
        bool found = false;
        for (const Touch& t : input.Touches())
            if (t.fingerId == pointerId) {
                at = t.position;
                found = true;
            }
        if (!found) return;
    }
    Vector2 offset = at - start;
    float range = movementRange > 0.0f ? movementRange : 1.0f;
    Vector2 next = offset / range;
    if (next.SqrMagnitude() > 1.0f) next = next.Normalized();
    if (next == value) return;
    value = next;
    SendValueToControl(value);
}

void OnScreenStick::OnDeactivate() {
    held = false;
    value = {};
    OnScreenControl::OnDeactivate();
}

} // namespace engine::ui
