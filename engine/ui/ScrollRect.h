#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

// A viewport onto larger content. The normalised positions read 0 at the bottom (left) and 1 at
// the top (right) of the content; content that fits in the viewport reads 1 vertically, 0
// horizontally, and setting a position then moves nothing. Layouts are rebuilt at the end of each
// frame, so a position set on the next frame sees the new content; in the same frame, rebuild the
// content first with LayoutRebuilder::ForceRebuildLayoutImmediate.
class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }

    // Brings the scroll bars in line with the content; the user-interface service does it after
    // every layout pass.
    void UpdateScrollbars();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    RectTransform* View() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);

    Subscription verticalBarChanged;
    Subscription horizontalBarChanged;
    bool updatingBars = false;
};

} // namespace engine::ui
