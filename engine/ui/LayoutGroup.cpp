#include "engine/ui/LayoutGroup.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : GetTransform().Children()) {
        Object& o = child->GetObject();
        if (!o.ActiveSelf() || o.IsDestroyQueued()) continue;
        if (RectTransform* r = o.GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

RectTransform* LayoutGroup::Rect() const {
    return GetObject().GetComponent<RectTransform>();
}

Vector2 LayoutGroup::AlignmentFraction() const {
    int i = static_cast<int>(childAlignment);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -topLeft.y - size.y * (1.0f - child.pivot.y)};
}

} // namespace engine::ui
