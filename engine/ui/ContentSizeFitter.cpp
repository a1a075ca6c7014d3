#include "engine/ui/ContentSizeFitter.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::SetLayout() {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    LayoutGroup* group = GetObject().GetComponent<LayoutGroup>();
    if (!rect || !group) return;
    Vector2 preferred = group->PreferredSize();
    // The anchors' own span is part of the size, so only the delta is adjusted.
    Vector2 span = rect->Size() - rect->sizeDelta;
    if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = preferred.x - span.x;
    if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = preferred.y - span.y;
}

} // namespace engine::ui
