/*
 * Builds tweens that animate one property of an interface component through a getter and a setter
 * handed to To or Shake. The lambdas hold a plain pointer to the component, while the Ref passed
 * beside them, or SetTarget and SetLink for the shake, ties the tween to it. Each function returns
 * the Tween, so a caller can go on configuring it.
 */
#include "engine/tween/UiTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

Tween AnchorPos(ui::RectTransform& rect, Vector2 endValue, float duration) {
    // Captured by value in both lambdas, which are still called after this function has returned
    // and its locals are gone.
    ui::RectTransform* r = &rect;
    return To(
        Ref<ui::RectTransform>(rect), [r] { return r->anchoredPosition; },
        [r](Vector2 v) { r->anchoredPosition = v; }, endValue, duration);
}

Tween SizeDelta(ui::RectTransform& rect, Vector2 endValue, float duration) {
    ui::RectTransform* r = &rect;
    return To(
        Ref<ui::RectTransform>(rect), [r] { return r->sizeDelta; }, [r](Vector2 v) { r->sizeDelta = v; },
        endValue, duration);
}

// Writes the alpha channel alone, so a red, green or blue set by other code during the fade
// survives. ColorTo writes all four channels and would compete with it for alpha.
Tween Fade(ui::Graphic& graphic, float endAlpha, float duration) {
    ui::Graphic* g = &graphic;
    return To(
        Ref<ui::Graphic>(graphic), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha,
        duration);
}

Tween ColorTo(ui::Graphic& graphic, Color endValue, float duration) {
    ui::Graphic* g = &graphic;
    return To(
        Ref<ui::Graphic>(graphic), [g] { return g->color; }, [g](Color c) { g->color = c; }, endValue,
        duration);
}

// Goes through SetAlpha, so an easing that overshoots to 1.1 still leaves the group at 1.
Tween Fade(ui::CanvasGroup& group, float endAlpha, float duration) {
    ui::CanvasGroup* c = &group;
    return To(
        Ref<ui::CanvasGroup>(group), [c] { return c->Alpha(); }, [c](float a) { c->SetAlpha(a); }, endAlpha,
        duration);
}

Tween ShakeAnchorPos(ui::RectTransform& rect, float duration, Vector2 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
    ui::RectTransform* r = &rect;
    // Shake works in three dimensions: the position is widened when read and cut back to x and y
    // when written.
    Tween tween =
        Shake([r] { return Vector3(r->anchoredPosition); }, [r](Vector3 v) { r->anchoredPosition = v.Xy(); },
              duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
    // Shake is given no component, unlike To, so the target and the link are set here.
    tween.SetTarget(r).SetLink(rect);
    return tween;
}

} // namespace engine::Tweens
