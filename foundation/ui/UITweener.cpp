/*
 * Every public fade call ends in Fade, which puts each enabled property at its starting value,
 * starts one tween per property toward the other end, and runs FadeTiming alongside to raise the
 * events. The timing does not watch the tweens; it waits for the same duration plus delay. While
 * that routine runs, isFading turns further requests away unless forceFade is set. fadeWasSetted
 * guards the start-up order, so a fade requested before OnStart is not overwritten by the initial
 * placement.
 */
#include "foundation/ui/UITweener.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

// std::fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270, while 450
// gives 90.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}
} // namespace

void UITweener::FindElements() {
    // The group is always taken from this object, replacing an assigned one, while an assigned
    // layoutRect is kept.
    canvasGroup = &engine::ui::CanvasGroup::GetOrAddCanvasGroup(GetObject());
    if (!layoutRect) layoutRect = GetObject().GetComponent<engine::ui::RectTransform>();
}

void UITweener::OnCreate() {
    FindElements();
    if (!layoutRect)
        engine::Log::Warning("UITweener on " + GetObject().name +
                                 " has no RectTransform; its scale, position, size and rotation cannot fade.",
                             &GetObject());
}

void UITweener::OnStart() {
    // Must come before the fade below, because SetValues does nothing once a fade has been
    // requested.
    SetValues(startWithInValues);
    if (fadeAtStart) FadeInDefault();
}

void UITweener::OnActivate() {
    if (fadeOnActivate) FadeInDefault();
}

void UITweener::OnDeactivate() {
    // Cleared here and not left to FadeTiming, so a fade cut short by deactivation cannot block
    // the next one.
    isFading = false;
}

void UITweener::FadeIn(float duration, float delay) {
    Fade(true, duration == -1.0f ? fadeDuration : duration, delay == -1.0f ? delayAtStart : delay);
}

void UITweener::FadeIn(float duration) {
    FadeIn(duration, delayAtStart);
}

void UITweener::FadeInDefault() {
    FadeIn(fadeDuration, delayAtStart);
}

void UITweener::FadeOut(float duration, float delay, bool useOriginalDelay) {
    // With delayAtStart at 0.5, the flag gives 0.5 whatever the delay argument is; without it, -1
    // gives 0 and 0.2 gives 0.2.
    const float resolvedDelay = useOriginalDelay ? delayAtStart : (delay == -1.0f ? 0.0f : delay);
    Fade(false, duration == -1.0f ? fadeDuration : duration, resolvedDelay);
}

void UITweener::FadeOut(float duration) {
    // Still waits delayAtStart although the flag is false, because that value is passed as the
    // delay; FadeOutDefault passes 0.
    FadeOut(duration, delayAtStart, false);
}

void UITweener::FadeOutDefault() {
    FadeOut(fadeDuration, 0.0f, false);
}

void UITweener::SetValues(bool isIn) {
    if (fadeWasSetted) return;
    FindElements();
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    engine::ui::RectTransform* rect = layoutRect.Get();
    if (enableAlpha && group) group->SetAlpha(isIn ? inAlpha : outAlpha);
    // Scale and rotation live on the transform but also need the rectangle, as in Fade; without
    // one only alpha is placed.
    if (!rect) return;
    if (enableScale) GetTransform().SetLocalScale(isIn ? inScale : outScale);
    if (enableAnchoredPosition) rect->anchoredPosition = XY(isIn ? inAnchoredPosition : outAnchoredPosition);
    if (enableSizeDelta) rect->sizeDelta = XY(isIn ? inSizeDelta : outSizeDelta);
    if (enableRotation) GetTransform().SetLocalEulerAngles(isIn ? inRotation : outRotation);
}

void UITweener::SetTweenValues(bool isIn) {
    FindElements();
    // The conditional yields the field itself, so the assignment writes into the chosen in or out
    // value. Captures ignore the enable flags.
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) (isIn ? inAlpha : outAlpha) = group->Alpha();
    (isIn ? inScale : outScale) = GetTransform().LocalScale();
    if (engine::ui::RectTransform* rect = layoutRect.Get()) {
        (isIn ? inAnchoredPosition : outAnchoredPosition) =
            Vector3(rect->anchoredPosition.x, rect->anchoredPosition.y, 0);
        (isIn ? inSizeDelta : outSizeDelta) = Vector3(rect->sizeDelta.x, rect->sizeDelta.y, 0);
    }
}

void UITweener::SetRotationValues(bool isIn) {
    const Vector3 e = GetTransform().LocalEulerAngles();
    (isIn ? inRotation : outRotation) = Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z));
}

void UITweener::Fade(bool fadeIn, float duration, float delay) {
    fadeWasSetted = true;
    // A refused request is not queued: it moves nothing and raises no event. Only FadeTiming sets
    // isFading, so a fade on an inactive object does not hold back the next one.
    if (isFading && !forceFade) return;

    engine::Object& object = GetObject();
    engine::Transform* t = &GetTransform();
    // Captures locals by reference, so it may only be used during this call.
    auto configure = [&](engine::Tween tween, const engine::AnimationCurve& curve) {
        tween.SetEase(curve).SetUpdate(false).SetLink(object);
        if (delay > 0.0f) tween.SetDelay(delay);
    };

    if (enableAlpha) {
        if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
            // Jumps to the opposite end first, even in mid-fade: with the default values, a forced
            // fade in at alpha 0.5 restarts from 0. During a delay the element already waits at
            // this value.
            group->SetAlpha(fadeIn ? outAlpha : inAlpha);
            // The lambdas outlive this call, so they hold a reference they can test; once the
            // group is gone, a step does nothing.
            engine::Ref<engine::ui::CanvasGroup> g(group);
            engine::Tween tween = engine::Tweens::To([g] { return g ? g->Alpha() : 0.0f; },
                                                     [g](float a) {
                                                         if (g) g->SetAlpha(a);
                                                     },
                                                     fadeIn ? inAlpha : outAlpha, duration);
            tween.SetTarget(group);
            configure(tween, alphaCurve);
        }
    }
    engine::ui::RectTransform* rect = layoutRect.Get();
    if (rect) {
        engine::Ref<engine::ui::RectTransform> r(rect);
        if (enableScale) {
            t->SetLocalScale(fadeIn ? outScale : inScale);
            engine::Tween tween =
                engine::Tweens::To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                   fadeIn ? inScale : outScale, duration);
            tween.SetTarget(t);
            configure(tween, scaleCurve);
        }
        if (enableAnchoredPosition) {
            rect->anchoredPosition = XY(fadeIn ? outAnchoredPosition : inAnchoredPosition);
            engine::Tween tween =
                engine::Tweens::To([r] { return r ? r->anchoredPosition : Vector2(); },
                                   [r](Vector2 v) {
                                       if (r) r->anchoredPosition = v;
                                   },
                                   XY(fadeIn ? inAnchoredPosition : outAnchoredPosition), duration);
            tween.SetTarget(rect);
            configure(tween, anchoredPositionCurve);
        }
        if (enableSizeDelta) {
            rect->sizeDelta = XY(fadeIn ? outSizeDelta : inSizeDelta);
            engine::Tween tween = engine::Tweens::To([r] { return r ? r->sizeDelta : Vector2(); },
                                                     [r](Vector2 v) {
                                                         if (r) r->sizeDelta = v;
                                                     },
                                                     XY(fadeIn ? inSizeDelta : outSizeDelta), duration);
            tween.SetTarget(rect);
            configure(tween, sizeDeltaCurve);
        }
        if (enableRotation) {
            t->SetLocalEulerAngles(fadeIn ? outRotation : inRotation);
            // The goal is given in Euler degrees, while the tween reads and writes the rotation as
            // a quaternion.
            engine::Tween tween = engine::Tweens::ToEuler(
                [t] { return t->LocalRotation(); }, [t](engine::Quaternion q) { t->SetLocalRotation(q); },
                fadeIn ? inRotation : outRotation, duration);
            tween.SetTarget(t);
            configure(tween, rotationCurve);
        }
    }

    // An inactive element still animates its properties, but gets no timing and no finish events.
    if (object.ActiveInHierarchy()) StartRoutine(FadeTiming(fadeIn, duration + delay));
}

engine::Routine UITweener::FadeTiming(bool fadeIn, float seconds) {
    // Set before the event, so listeners already see IsFading as true.
    isFading = true;
    OnTweenChanged.Invoke(TweenState::starting, fadeIn);
    // Covers the delay as well: 0.4 seconds after a delay of 0.1 finishes at 0.5.
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the finish events, so a handler can start the next fade without forceFade.
    isFading = false;
    if (fadeIn)
        OnFadeInFinished.Invoke();
    else
        OnFadeOutFinished.Invoke();
    OnTweenChanged.Invoke(TweenState::finishing, fadeIn);
}
