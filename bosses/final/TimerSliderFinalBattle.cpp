/*
 * Coroutines write the bar's value frame by frame; only the plain fill ends by invoking
 * OnRunOutOfTime.
 */
#include "bosses/final/TimerSliderFinalBattle.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

void TimerSliderFinalBattle::Set(float v) {
    value = v;
    if (engine::ui::Slider* bar = slider.Get()) bar->SetValue(v);
}

void TimerSliderFinalBattle::IncreaseSliderOnTime(float time) {
    sliderRoutine = StartRoutine(IncreaseValueSlider(time));
}

void TimerSliderFinalBattle::StopSliderTimer() {
    // Without this stop a running fill would keep writing the value and still announce the time
    // out at its end.
    sliderRoutine.Stop();
    sliderRoutine = StartRoutine(IncreaseValueSlider(QuickSeconds, value));
}

void TimerSliderFinalBattle::SetTimerToZero() {
    sliderRoutine.Stop();
    sliderRoutine = StartRoutine(DecreaseValueSlider(QuickSeconds));
}

engine::Routine TimerSliderFinalBattle::IncreaseValueSlider(float time) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        Set(engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
    // Reached after the bar was set to 1, or at once, with the bar untouched, for a time of zero
    // or less.
    OnRunOutOfTime.Invoke();
}

engine::Routine TimerSliderFinalBattle::IncreaseValueSlider(float time, float initialValue) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        // Covers only the part left: from 0.4, half the time gives 0.4 + 0.6 * 0.5 = 0.7.
        Set(initialValue + (1.0f - initialValue) * engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
}

engine::Routine TimerSliderFinalBattle::DecreaseValueSlider(float time) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += engine::Time::DeltaTime();
        Set(1.0f - engine::Mathf::Clamp01(elapsed / time));
        co_await engine::NextFrame{};
    }
}
