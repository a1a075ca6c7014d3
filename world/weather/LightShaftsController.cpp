/*
 * Fades a set of images by alpha and lets an animator run them between the fades. A fade-in ends
 * by enabling the animator. A fade-out disables it first and records the current alphas, which the
 * next fade-in aims for.
 */
#include "world/weather/LightShaftsController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include <algorithm>

void LightShaftsController::OnStart() {
    currentAlphaValues.assign(lightShafts.size(), 1.0f);
    SetAnimatorEnabled(false);
    for (const engine::Ref<engine::ui::Image>& shaft : lightShafts)
        if (engine::ui::Image* image = shaft.Get()) image->color = {1.0f, 1.0f, 1.0f, 0.0f};
}

void LightShaftsController::ActivateNormal() {
    // Both fades write the same alphas, so the old one must stop before the new one starts.
    StopAllRoutines();
    StartRoutine(FadeIn());
}

void LightShaftsController::DeactivateNormal() {
    StopAllRoutines();
    StartRoutine(FadeOut());
}

engine::Routine LightShaftsController::FadeIn() {
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= fadeDuration) {
            SetAnimatorEnabled(true);
            co_return;
        }
        const float t = fadeDuration > 0.0f ? std::clamp(elapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
        for (std::size_t i = 0; i < lightShafts.size(); ++i) {
            engine::ui::Image* image = lightShafts[i].Get();
            if (!image) continue;
            const float target = i < currentAlphaValues.size() ? currentAlphaValues[i] : 1.0f;
            // Each step closes a share t of the remaining gap, so the curve is not linear: from 0
            // towards 1, steps with t at 0.25, 0.5 and 0.75 give 0.25, 0.625 and about 0.91.
            image->color.a += (target - image->color.a) * t;
        }
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine LightShaftsController::FadeOut() {
    SetAnimatorEnabled(false);
    // Existing entries stay for now; shafts added since start get 1.
    currentAlphaValues.resize(lightShafts.size(), 1.0f);
    for (std::size_t i = 0; i < lightShafts.size(); ++i)
        if (engine::ui::Image* image = lightShafts[i].Get()) currentAlphaValues[i] = image->color.a;
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= fadeDuration) co_return;
        const float t = fadeDuration > 0.0f ? std::clamp(elapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
        // Here the factors multiply: from 1, steps with t at 0.25, 0.5 and 0.75 leave 0.75, 0.375
        // and about 0.09.
        for (const engine::Ref<engine::ui::Image>& shaft : lightShafts)
            if (engine::ui::Image* image = shaft.Get()) image->color.a *= 1.0f - t;
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

void LightShaftsController::SetAnimatorEnabled(bool value) {
    if (engine::Animator* animator = anim.Get()) animator->SetEnabled(value);
}

void LightShaftsController::OnDestroy() {
    StopAllRoutines();
}
