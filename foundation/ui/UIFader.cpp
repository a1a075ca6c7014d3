/*
 * Runs each fade as a routine that works out alpha from elapsed game time and ends itself. FadeIn
 * activates the image before fading, and FadeOut's routine deactivates it at the end.
 */
#include "foundation/ui/UIFader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include <algorithm>

void UIFader::FadeIn(float secondsToFade) {
    engine::ui::Image* image = uiElement.Get();
    if (!image) {
        engine::Log::Warning("UIFader has no uiElement to fade in", &GetObject());
        return;
    }
    image->GetObject().SetActive(true);
    // Starts from the current alpha: from 0.4, the remaining 0.6 is spread over the whole time.
    StartRoutine(FadeAlphaRoutine(uiElement, image->color.a, 1.0f, false, secondsToFade));
}

void UIFader::FadeOut(float _secondsToFade) {
    engine::ui::Image* image = uiElement.Get();
    if (!image) {
        engine::Log::Warning("UIFader has no uiElement to fade out", &GetObject());
        return;
    }
    image->color.a = 1.0f;
    StartRoutine(FadeAlphaRoutine(uiElement, 1.0f, 0.0f, true, _secondsToFade));
}

engine::Routine UIFader::FadeAlphaRoutine(engine::Ref<engine::ui::Image> image, float start, float end,
                                          bool fadingOut, float lerpTime) {
    const float startTime = engine::Time::GameTime();
    // Resolved again after every wait, so the routine simply ends once the image is gone.
    while (engine::ui::Image* target = image.Get()) {
        // A length of 0 or less ends on the first step instead of dividing by it.
        const float fraction = lerpTime > 0.0f ? (engine::Time::GameTime() - startTime) / lerpTime : 1.0f;
        // The last step usually overshoots; the clamp makes a fraction of 1.02 land exactly on the
        // end value.
        target->color.a = start + (end - start) * std::clamp(fraction, 0.0f, 1.0f);
        if (fraction >= 1.0f) {
            if (fadingOut) target->GetObject().SetActive(false);
            co_return;
        }
        co_await engine::WaitForPhysicsStep{};
    }
}
