/*
 * Turns one entry's settings into a running animation or an instant jump on a given transform. The
 * public calls choose a direction and hand over to Perform or PerformImmediate. Perform stops the
 * entry's previous animation, places the target at the start value where asked, starts the new
 * animation, then applies loops, ease, delay and the finish callback. The callback finds the entry
 * through the shared cell in self, so both move operations must keep that cell pointing at the
 * entry's present address.
 */
#include "foundation/tween/TweenSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

// The colour of whichever of the three alpha targets is set, through one getter and setter pair.
struct AlphaTarget {
    // Stays empty when the object has none of the three components, which is how StartAlpha knows
    // there is nothing to animate.
    std::function<engine::Color()> get;
    std::function<void(engine::Color)> set;
};

} // namespace

TweenSettings::TweenSettings(TweenSettings&& other) noexcept
    : tween(std::move(other.tween)), tweenType(other.tweenType), useLayoutRect(other.useLayoutRect),
      useTransformValuesAsInitial(other.useTransformValuesAsInitial), initialValue(other.initialValue),
      endValue(other.endValue), tweenDuration(other.tweenDuration), loops(other.loops), delay(other.delay),
      loopType(other.loopType), ease(other.ease), aplphaEndValue(other.aplphaEndValue),
      aplphaTimer(other.aplphaTimer), FateIn(other.FateIn), FateOut(other.FateOut), UIImage(other.UIImage),
      UIText(other.UIText), SpriteImage(other.SpriteImage), layoutRect(other.layoutRect),
      OnTweenFinish(std::move(other.OnTweenFinish)), self(std::move(other.self)) {
    // The cell moves along and is pointed at the new address, so a callback registered before the
    // move still reaches this entry. The moved-from entry gets a fresh cell of its own; without
    // it, animations started from that entry later would have no way to report their end.
    if (self) *self = this;
    other.self = std::make_shared<TweenSettings*>(&other);
}

TweenSettings& TweenSettings::operator=(TweenSettings&& other) noexcept {
    if (this == &other) return *this;
    tween = std::move(other.tween);
    tweenType = other.tweenType;
    useLayoutRect = other.useLayoutRect;
    useTransformValuesAsInitial = other.useTransformValuesAsInitial;
    initialValue = other.initialValue;
    endValue = other.endValue;
    tweenDuration = other.tweenDuration;
    loops = other.loops;
    delay = other.delay;
    loopType = other.loopType;
    ease = other.ease;
    aplphaEndValue = other.aplphaEndValue;
    aplphaTimer = other.aplphaTimer;
    FateIn = other.FateIn;
    FateOut = other.FateOut;
    UIImage = other.UIImage;
    UIText = other.UIText;
    SpriteImage = other.SpriteImage;
    layoutRect = other.layoutRect;
    OnTweenFinish = std::move(other.OnTweenFinish);
    // Letting go of the old cell cuts off callbacks registered for the entry being overwritten:
    // their weak pointers expire, so they cannot raise the OnTweenFinish that has just moved in.
    self = std::move(other.self);
    if (self) *self = this;
    other.self = std::make_shared<TweenSettings*>(&other);
    return *this;
}

Tween TweenSettings::PerformTween(engine::Transform& target) {
    return Perform(target, true);
}

Tween TweenSettings::PerformReversedTween(engine::Transform& target) {
    return Perform(target, false);
}

void TweenSettings::PerformImmediateTween(engine::Transform& target) {
    PerformImmediate(target, true);
}

void TweenSettings::PerformImmediateTweenReversed(engine::Transform& target) {
    PerformImmediate(target, false);
}

void TweenSettings::StopTween() {
    tween.Kill(false);
}

void TweenSettings::SetTweenValues(Tween& handle) const {
    if (loops != 0) handle.SetLoops(loops, loopType);
    handle.SetEase(ease);
    // A zero or negative delay is not passed on.
    if (delay > 0.0f) handle.SetDelay(delay);
}

void TweenSettings::SetOnCompleteTween(Tween& handle) {
    // Capturing this would leave a stale address once the owning list moves its entries. The weak
    // pointer also keeps the callback from prolonging the life of the cell.
    std::weak_ptr<TweenSettings*> cell = self;
    handle.OnComplete([cell] {
        if (auto live = cell.lock())
            if (*live) (*live)->OnTweenEnd();
    });
}

void TweenSettings::OnTweenEnd() {
    OnTweenFinish.Invoke();
}

engine::ui::RectTransform* TweenSettings::FindLayoutRect(engine::Transform& target) {
    engine::ui::RectTransform* rect = target.GetObject().GetComponent<engine::ui::RectTransform>();
    // Looked up afresh on each call, so layoutRect follows the latest target and becomes empty
    // when that target has no rectangle.
    layoutRect = rect;
    if (!rect)
        engine::Log::Warning(
            "The tween entry of " + target.GetObject().name +
                " animates its layout rectangle, but the object has none. Add a RectTransform "
                "or clear useLayoutRect.",
            &target.GetObject());
    return rect;
}

Tween TweenSettings::Perform(engine::Transform& target, bool forward) {
    engine::ui::RectTransform* rect = nullptr;
    if (useLayoutRect) {
        rect = FindLayoutRect(target);
        // Comes before the kill below: a failed lookup returns an empty handle and leaves the
        // entry's earlier animation alone.
        if (!rect) return Tween();
    }
    tween.Kill(false);
    // Cleared so that a branch that starts nothing, such as a reversed Alpha entry, returns an
    // empty handle and not the killed one.
    tween = Tween();

    // With initialValue 0 and endValue 5, forward runs from 0 to 5 and reversed from 5 to 0.
    const Vector3 from = forward ? initialValue : endValue;
    const Vector3 to = forward ? endValue : initialValue;
    engine::Transform* t = &target;
    engine::Object& object = target.GetObject();

    switch (tweenType) {
    case TweenType::Scale:
        // With useTransformValuesAsInitial set, this jump is skipped and the target keeps the
        // scale it has; only the far end of the movement then comes from the entry. Rotation and
        // position follow the same rule.
        if (!useTransformValuesAsInitial) t->SetLocalScale(from);
        tween = engine::Tweens::To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                   to, tweenDuration);
        break;
    case TweenType::Rotation:
        if (!useTransformValuesAsInitial) t->SetLocalEulerAngles(from);
        tween = engine::Tweens::ToEuler([t] { return t->LocalRotation(); },
                                        [t](engine::Quaternion q) { t->SetLocalRotation(q); }, to,
                                        tweenDuration, engine::RotateMode::Fast);
        break;
    case TweenType::Position:
        if (rect) {
            if (!useTransformValuesAsInitial) rect->anchoredPosition = XY(from);
            // The lambdas outlive this call, so they hold a checked reference and test it on each
            // use instead of keeping the raw pointer.
            engine::Ref<engine::ui::RectTransform> r(rect);
            tween = engine::Tweens::To([r] { return r ? r->anchoredPosition : Vector2(); },
                                       [r](Vector2 v) {
                                           if (r) r->anchoredPosition = v;
                                       },
                                       XY(to), tweenDuration);
        } else {
            if (!useTransformValuesAsInitial) t->SetLocalPosition(from);
            tween = engine::Tweens::To([t] { return t->LocalPosition(); },
                                       [t](Vector3 v) { t->SetLocalPosition(v); }, to, tweenDuration);
        }
        break;
    case TweenType::Alpha:
        // No backward form: the killed animation leaves the alpha where it is.
        if (forward) tween = StartAlpha(target);
        break;
    }

    tween.SetTarget(t).SetLink(object);
    SetTweenValues(tween);
    SetOnCompleteTween(tween);
    return tween;
}

Tween TweenSettings::StartAlpha(engine::Transform& target) {
    engine::Object& object = target.GetObject();
    AlphaTarget alpha;
    SpriteImage = object.GetComponent<engine::SpriteRenderer>();
    UIImage = object.GetComponent<engine::ui::Image>();
    UIText = object.GetComponent<engine::ui::Text>();
    // Only one component is animated even if the object has several: the image comes first, then
    // the sprite, then the text.
    if (engine::ui::Image* image = UIImage.Get()) {
        engine::Ref<engine::ui::Image> r(image);
        alpha = {[r] { return r ? r->color : engine::Color(); },
                 [r](engine::Color c) {
                     if (r) r->color = c;
                 }};
    } else if (engine::SpriteRenderer* sprite = SpriteImage.Get()) {
        engine::Ref<engine::SpriteRenderer> r(sprite);
        alpha = {[r] { return r ? r->color : engine::Color(); },
                 [r](engine::Color c) {
                     if (r) r->color = c;
                 }};
    } else if (engine::ui::Text* text = UIText.Get()) {
        engine::Ref<engine::ui::Text> r(text);
        alpha = {[r] { return r ? r->color : engine::Color(); },
                 [r](engine::Color c) {
                     if (r) r->color = c;
                 }};
    }
    if (!alpha.get) return Tween();

    // FateIn wins when both flags are set. With neither, the alpha starts from its present value.
    if (FateIn)
        alpha.set(alpha.get().WithAlpha(0.0f));
    else if (FateOut)
        alpha.set(alpha.get().WithAlpha(1.0f));
    auto get = alpha.get;
    auto set = alpha.set;
    // Alpha entries take their end and length from aplphaEndValue and aplphaTimer, not from
    // endValue and tweenDuration. The setter reads the colour again at each step and replaces only
    // its alpha, so a tint changed meanwhile is kept.
    return engine::Tweens::To([get] { return get().a; }, [get, set](float a) { set(get().WithAlpha(a)); },
                              aplphaEndValue, aplphaTimer);
}

void TweenSettings::PerformImmediate(engine::Transform& target, bool forward) {
    // Stopped first, or a running animation would go on to overwrite the value set below. Unlike
    // in Perform, this happens even if the layout rectangle then turns out to be missing. Delay,
    // loops and OnTweenFinish play no part in a jump.
    tween.Kill(false);
    const Vector3 value = forward ? endValue : initialValue;
    switch (tweenType) {
    case TweenType::Scale:
        target.SetLocalScale(value);
        break;
    case TweenType::Rotation:
        target.SetLocalEulerAngles(value);
        break;
    case TweenType::Position:
        if (useLayoutRect) {
            if (engine::ui::RectTransform* rect = FindLayoutRect(target)) rect->anchoredPosition = XY(value);
        } else {
            target.SetLocalPosition(value);
        }
        break;
    // An alpha entry has no instant form: its animation is stopped and the colour stays as it is.
    case TweenType::Alpha:
        break;
    }
}
