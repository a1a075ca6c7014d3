/*
 * Holds a number within a range and changes it from pointer positions, directional moves or direct
 * calls. Pointer input becomes a fraction of the rect and then a value, moves add a step, and both
 * end in SetValue, which cleans the number and raises the event only on a real change. Selectable
 * still handles the pressed state and the moves that the slider does not take.
 */
#include "engine/ui/Slider.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include <cmath>
#include <utility>

namespace engine::ui {

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) {
        Log::Warning("Slider range is not a number; the range stays", &GetObject());
        // Nothing is stored yet at this point, so the old bounds and value survive.
        return;
    }
    if (min > max) {
        Log::Warning("Slider minimum above its maximum; the two are swapped", &GetObject());
        std::swap(min, max);
    }
    minValue = min;
    maxValue = max;
    // Brings the current value into the new bounds, which raises onValueChanged if that moves it.
    SetValue(value);
}

// NaN must go first, since rounding and clamping would not remove it. Clamping comes last, so the
// bounds win over rounding.
float Slider::Clean(float v) const {
    if (std::isnan(v)) v = minValue;
    if (wholeNumbers) v = std::round(v);
    return Mathf::Clamp(v, minValue, maxValue);
}

void Slider::SetValue(float v) {
    float next = Clean(v);
    // Also ends the recursion when a listener sets the same value again. The new value is stored
    // before the event, so listeners read it from Value().
    if (next == value) return;
    value = next;
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clean(v);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it reports 0.
    if (maxValue - minValue <= 0.0f) return 0.0f;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) {
    // With a range of 0 to 10, 0.25 gives 2.5, which wholeNumbers rounds to 3.
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
}

void Slider::OnMove(PointerEventData& eventData) {
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    MoveDirection dir = eventData.moveDir;
    bool along = horizontal ? (dir == MoveDirection::Left || dir == MoveDirection::Right)
                            : (dir == MoveDirection::Up || dir == MoveDirection::Down);
    // Moves across the slider, or on a disabled one, navigate to a neighbour instead.
    if (!along || !IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    float sign = (dir == MoveDirection::Right || dir == MoveDirection::Up) ? 1.0f : -1.0f;
    // On a RightToLeft slider a Left move turns -1 into +1 and raises the value.
    if (reverse) sign = -sign;
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value + sign * step);
    // Used even at the end of the range, so a move along the slider does not carry the focus away.
    eventData.Use();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    float scale = canvas->ScaleFactor();
    // Brings the point into the units of WorldRect. At scale 2, screen x 300 becomes 150; in a
    // rect starting at 100 and 200 wide that is 0.25, or 0.75 from right to left.
    Vector2 p = scale > 0.0f ? screenPoint / scale : screenPoint;
    Rect r = rect->WorldRect();
    float t = 0.0f;
    switch (direction) {
    case SliderDirection::LeftToRight:
        t = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
        break;
    case SliderDirection::RightToLeft:
        t = r.width > 0 ? 1.0f - (p.x - r.x) / r.width : 0.0f;
        break;
    case SliderDirection::BottomToTop:
        t = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
        break;
    case SliderDirection::TopToBottom:
        t = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f;
        break;
    }
    // A drag beyond the rect gives a fraction outside 0 to 1, which is clamped here, so the value
    // rests at the bound.
    SetNormalizedValue(t);
}

} // namespace engine::ui
