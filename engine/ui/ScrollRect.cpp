#include "engine/ui/ScrollRect.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include <cmath>

namespace engine::ui {

namespace {
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Extent(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetObject().GetComponent<RectTransform>();
}

float ScrollRect::Normalized(int axis) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return axis == 1 ? 1.0f : 0.0f;
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    float hidden = Extent(cr, axis) - Extent(vr, axis);
    // Content that fits has nothing to scroll; answer the resting end instead of dividing by zero.
    if (hidden <= 1e-4f) return axis == 1 ? 1.0f : 0.0f;
    return Mathf::Clamp01((Min(vr, axis) - Min(cr, axis)) / hidden);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v || std::isnan(value)) return;
    value = Mathf::Clamp01(value);
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    float hidden = Extent(cr, axis) - Extent(vr, axis);
    if (hidden <= 1e-4f) return;
    float wantedMin = Min(vr, axis) - value * hidden;
    float delta = wantedMin - Min(cr, axis);
    Vector2 scale = c->ParentRect() ? c->ParentRect()->WorldScale() : Vector2{1.0f, 1.0f};
    float s = axis == 0 ? scale.x : scale.y;
    if (s == 0.0f) return;
    if (axis == 0)
        c->anchoredPosition.x += delta / s;
    else
        c->anchoredPosition.y += delta / s;
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::VerticalNormalizedPosition() const {
    return Normalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}
float ScrollRect::HorizontalNormalizedPosition() const {
    return Normalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}

void ScrollRect::UpdateScrollbars() {
    updatingBars = true;
    RectTransform* c = content.Get();
    RectTransform* v = View();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar.Get() : verticalScrollbar.Get();
        if (!bar) continue;
        if (c && v) {
            float ce = Extent(c->WorldRect(), axis);
            bar->SetSize(ce > 0.0f ? Extent(v->WorldRect(), axis) / ce : 1.0f);
        }
        bar->SetValueWithoutNotify(Normalized(axis));
    }
    updatingBars = false;
}

void ScrollRect::OnActivate() {
    if (Scrollbar* bar = verticalScrollbar.Get())
        verticalBarChanged = bar->onValueChanged.Subscribe([this](float value) {
            if (!updatingBars && vertical) SetVerticalNormalizedPosition(value);
        });
    if (Scrollbar* bar = horizontalScrollbar.Get())
        horizontalBarChanged = bar->onValueChanged.Subscribe([this](float value) {
            if (!updatingBars && horizontal) SetHorizontalNormalizedPosition(value);
        });
}

void ScrollRect::OnDeactivate() {
    verticalBarChanged.Release();
    horizontalBarChanged.Release();
}

} // namespace engine::ui
