#pragma once
#include "engine/core/Ref.h"
#include <vector>

namespace engine::ui {
class RectTransform;
}

// What the two phone layout movers share: a rectangle taking another's placement, and a set of
// rectangles scaled up.
class MobileLayoutMoves {
public:
    // Anchors, offsets and position of `location`; its anchored position too when asked.
    static void MoveTo(const engine::Ref<engine::ui::RectTransform>& element,
                       const engine::Ref<engine::ui::RectTransform>& location, bool withAnchoredPosition);
    static void Grow(const std::vector<engine::Ref<engine::ui::RectTransform>>& elements, float scale);
};
