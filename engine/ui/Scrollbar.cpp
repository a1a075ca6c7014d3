#include "engine/ui/Scrollbar.h"
#include "engine/core/Mathf.h"
#include <cmath>

namespace engine::ui {

float Scrollbar::Clean(float v) const {
    if (std::isnan(v)) v = 0.0f;
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValue(float v) {
    float next = Clean(v);
    if (next == value) return;
    value = next;
    onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = Clean(v);
}

void Scrollbar::SetSize(float s) {
    size = std::isnan(s) ? 0.0f : Mathf::Clamp01(s);
}

void Scrollbar::OnMove(PointerEventData& eventData) {
    bool vertical =
        direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    MoveDirection dir = eventData.moveDir;
    bool along = vertical ? (dir == MoveDirection::Up || dir == MoveDirection::Down)
                          : (dir == MoveDirection::Left || dir == MoveDirection::Right);
    if (!along || !IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    float sign = (dir == MoveDirection::Up || dir == MoveDirection::Right) ? 1.0f : -1.0f;
    if (direction == ScrollbarDirection::TopToBottom || direction == ScrollbarDirection::RightToLeft)
        sign = -sign;
    float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
    SetValue(value + sign * step);
    eventData.Use();
}

} // namespace engine::ui
