/*
 * Lays children one after another along a main axis, which the vertical flag selects.
 * PreferredSize sums the children along that axis and takes the largest across it. SetLayout
 * compares this with the rectangle to find the spare room, shifts the start by the alignment, then
 * moves a cursor past each child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>

namespace engine::ui {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children = LayoutChildren();
    float along = 0.0f;
    float across = 0.0f;
    for (RectTransform* c : children) {
        Vector2 s = c->sizeDelta;
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    // One gap fewer than children; the guard also keeps the unsigned size() - 1 from wrapping
    // round when there are none. Three children of 100 with spacing 10 need 320 before padding.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    float padAlong = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    float padAcross = vertical ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical ? Vector2{across + padAcross, along + padAlong}
                    : Vector2{along + padAlong, across + padAcross};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rect = Rect();
    if (!rect) return;
    std::vector<RectTransform*> children = LayoutChildren();
    // Only the placing order changes; the sum and the maximum in PreferredSize do not depend on
    // order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Vector2 size = rect->Size();
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vector2 need = PreferredSize();
    // Floored at 0, so children that do not fit start at the padding and run over the far edge.
    Vector2 free{std::max(0.0f, size.x - need.x), std::max(0.0f, size.y - need.y)};
    Vector2 align = AlignmentFraction();
    // Stretching needs both flags of the cross axis. The control flags are off by default, so
    // children then keep their own size.
    bool stretchAcross = vertical ? (childControlWidth && childForceExpandWidth)
                                  : (childControlHeight && childForceExpandHeight);
    float cursor = vertical ? padding.top + free.y * align.y : padding.left + free.x * align.x;
    for (RectTransform* c : children) {
        Vector2 s = c->sizeDelta;
        if (stretchAcross) {
            if (vertical)
                s.x = inner.x;
            else
                s.y = inner.y;
        }
        Vector2 topLeft;
        if (vertical) {
            // Across the axis each child is aligned by itself: an inner width of 200, a child of
            // 100 and a fraction of 0.5 put it 50 past the padding. A stretched child has no room
            // left and sits at the padding.
            topLeft = {padding.left + std::max(0.0f, inner.x - s.x) * align.x, cursor};
            cursor += s.y + spacing;
        } else {
            topLeft = {cursor, padding.top + std::max(0.0f, inner.y - s.y) * align.y};
            cursor += s.x + spacing;
        }
        PlaceChild(*c, topLeft, s);
    }
}

} // namespace engine::ui
