/*
 * Decides whether a graphic is drawn, how opaque it is and whether a screen point hits it, joining
 * its own state with the canvas and canvas groups above it.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

RectTransform* Graphic::GetRectTransform() const {
    return GetObject().GetComponent<RectTransform>();
}

// Raycast does not look at this value, so a fully transparent graphic can still take the pointer.
float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::GroupAlpha(GetObject());
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    Canvas* canvas = GetCanvas();
    return canvas && canvas->IsShown();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !IsDrawn() || !CanvasGroup::GroupsBlockRaycasts(GetObject())) return false;
    RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    // IsDrawn has already established that there is a canvas, so the pointer needs no check here.
    float scale = GetCanvas()->ScaleFactor();
    // Turns pixels into canvas units for the comparison with the rectangle: at a scale of 2, the
    // screen point (400, 200) is tested as (200, 100).
    Vector2 p = scale > 0.0f ? screenPoint / scale : screenPoint;
    Rect r = rect->WorldRect();
    // Edges count as inside on every side, so a point on a shared border is never lost.
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

} // namespace engine::ui
