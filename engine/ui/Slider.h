#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, moved by the pointer (pressed or dragged) or by moves
// along its direction.
class Slider final : public Selectable, public IDragHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // A minimum above the maximum is swapped with it, with a warning.
    void SetRange(float min, float max);
    float Value() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnMove(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clean(float v) const;
    void SetFromPointer(Vector2 screenPoint);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

} // namespace engine::ui
