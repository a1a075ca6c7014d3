#include "engine/ui/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Place() const {
    Placement out;
    Vector3 s = GetTransform().LocalScale();
    Vector2 ownScale{s.x, s.y};
    RectTransform* parent = ParentRect();
    if (!parent) {
        Canvas* canvas = GetObject().GetComponent<Canvas>();
        if (canvas) {
            out.size = canvas->CanvasSize();
            out.pivotWorld = Vector2::Scale(out.size, pivot);
        } else {
            out.size = sizeDelta;
            out.pivotWorld = anchoredPosition;
        }
        out.scale = ownScale;
        return out;
    }
    Placement p = parent->Place();
    Vector2 pMin = Vector2::Scale(p.size, parent->pivot) * -1.0f;
    Vector2 anchorSpan = Vector2::Scale(p.size, anchorMax - anchorMin);
    out.size = anchorSpan + sizeDelta;
    Vector2 anchorLow = pMin + Vector2::Scale(p.size, anchorMin);
    Vector2 anchorRef = anchorLow + Vector2::Scale(anchorSpan, pivot);
    Vector2 local = anchorRef + anchoredPosition;
    out.pivotWorld = p.pivotWorld + Vector2::Scale(p.scale, local);
    out.scale = Vector2::Scale(p.scale, ownScale);
    return out;
}

Vector2 RectTransform::Size() const {
    return Place().size;
}

Rect RectTransform::LocalRect() const {
    Vector2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    Placement p = Place();
    Vector2 size = Vector2::Scale(p.size, p.scale);
    // A negative scale mirrors the rectangle; keep it with a positive width and height.
    Vector2 a = p.pivotWorld - Vector2::Scale(size, pivot);
    Vector2 b = a + size;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(size.x), std::fabs(size.y)};
}

Vector2 RectTransform::WorldScale() const {
    return Place().scale;
}

Vector3 RectTransform::Position() const {
    Vector2 p = Place().pivotWorld;
    return {p.x, p.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetPosition(Vector3 position) {
    RectTransform* parent = ParentRect();
    Vector2 parentScale = parent ? parent->WorldScale() : Vector2{1.0f, 1.0f};
    Vector2 delta = Vector2{position.x, position.y} - Place().pivotWorld;
    if (parentScale.x != 0.0f) anchoredPosition.x += delta.x / parentScale.x;
    if (parentScale.y != 0.0f) anchoredPosition.y += delta.y / parentScale.y;
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

} // namespace engine::ui
