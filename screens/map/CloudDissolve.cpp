/*
 * Drifts one cloud sideways while fading it out. ActivateDissolve draws the target and starts the
 * Dissolve routine, which moves the rect and thins the image frame by frame; if either is missing,
 * the other still runs.
 */
#include "screens/map/CloudDissolve.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>

void CloudDissolve::OnStart() {
    if (!image) image = engine::Ref<engine::ui::Image>(GetObject().GetComponent<engine::ui::Image>());
    if (!rect)
        rect = engine::Ref<engine::ui::RectTransform>(GetObject().GetComponent<engine::ui::RectTransform>());
}

void CloudDissolve::ActivateDissolve() {
    OnStart(); // a cloud asked before its first frame still finds its picture
    const engine::ui::RectTransform* shown = rect.Get();
    const float x = shown ? shown->anchoredPosition.x : 0.0f;
    dissolve.Stop();
    dissolve = StartRoutine(Dissolve(DriftTarget(x, engine::Random::Range(0, MaxDrift))));
}

engine::Routine CloudDissolve::Dissolve(float targetX) {
    float elapsed = 0.0f;
    while (elapsed < DissolveSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // Reaches only 0.1 after two seconds, but it is applied anew to the distance left on each
        // frame, so the steps add up.
        const float a = std::clamp(elapsed / 20.0f, 0.0f, 1.0f);
        if (engine::ui::RectTransform* shown = rect.Get())
            shown->anchoredPosition.x += (targetX - shown->anchoredPosition.x) * a;
        // Alpha is 0.5 after one second and 0 after two, when the loop ends.
        if (engine::ui::Image* picture = image.Get())
            picture->color.a = std::max(0.0f, 1.0f - 0.5f * elapsed);
    }
}
