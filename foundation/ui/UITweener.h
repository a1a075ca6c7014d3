#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

// Fades one interface element in and out by animating any chosen set of its group alpha, scale,
// anchored position, size and rotation between an in value and an out value, on game time.
class UITweener : public engine::Component {
public:
    enum class TweenState { starting = 0, finishing = 1 };

    engine::Event<> OnFadeInFinished;
    engine::Event<> OnFadeOutFinished;
    // Raised when a fade's timing starts and when it ends; the bool is isFadeIn.
    engine::Event<TweenState, bool> OnTweenChanged;

    bool forceFade = false;                            // carry out a request even while another fade runs
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;  // added to the object when missing
    engine::Ref<engine::ui::RectTransform> layoutRect; // taken from the object when not set
    bool fadeAtStart = false;
    bool fadeOnActivate = false;
    float delayAtStart = 0.0f;
    bool startWithInValues = true;
    float fadeDuration = 0.4f;

    bool enableAlpha = false;
    float outAlpha = 0.0f;
    float inAlpha = 1.0f;
    engine::AnimationCurve alphaCurve;

    bool enableScale = false;
    engine::Vector3 outScale;
    engine::Vector3 inScale{1.0f, 1.0f, 0.0f};
    engine::AnimationCurve scaleCurve;

    bool enableAnchoredPosition = false;
    engine::Vector3 inAnchoredPosition; // x and y used
    engine::Vector3 outAnchoredPosition;
    engine::AnimationCurve anchoredPositionCurve;

    bool enableSizeDelta = false;
    engine::Vector3 inSizeDelta; // x and y used
    engine::Vector3 outSizeDelta;
    engine::AnimationCurve sizeDeltaCurve;

    bool enableRotation = false;
    engine::Vector3 inRotation; // Euler degrees
    engine::Vector3 outRotation;
    engine::AnimationCurve rotationCurve;

    // Set by the first fade request; from then on the start-up placement is skipped.
    bool fadeWasSetted = false;

    // -1 for either means fadeDuration or delayAtStart.
    void FadeIn(float duration, float delay);
    void FadeIn(float duration);
    void FadeInDefault();
    // Duration -1 means fadeDuration; the delay is delayAtStart with useOriginalDelay, else 0 for -1.
    void FadeOut(float duration, float delay, bool useOriginalDelay);
    void FadeOut(float duration);
    void FadeOutDefault();

    void SetValues(bool isIn);
    // Editor captures of the element's current values.
    void SetTweenValues(bool isIn);
    void SetRotationValues(bool isIn);

    float TotalDuration() const { return fadeDuration + delayAtStart; }
    bool IsFading() const { return isFading; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void FindElements();
    void Fade(bool fadeIn, float duration, float delay);
    engine::Routine FadeTiming(bool fadeIn, float seconds);

    bool isFading = false;
};
