#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A handle along a track: value 0..1 (for a vertical bar 0 at the bottom, 1 at the top) and the
// handle's size as a fraction of the track.
class Scrollbar final : public Selectable {
public:
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    int numberOfSteps = 0; // 0 or 1: continuous
    Event<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to 0..1 and snapped to the steps; raises onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size; }
    void SetSize(float s);

    void OnMove(PointerEventData& eventData) override;

private:
    float Clean(float v) const;

    float value = 0.0f;
    float size = 0.2f;
};

} // namespace engine::ui
