#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Slider;
}

// The final battle's timer bar: it fills over a phase's seconds and then says the time is out; it
// can also be topped up or emptied in a second without saying anything.
class TimerSliderFinalBattle final : public engine::Component {
public:
    static constexpr float DefaultSeconds = 30.0f;
    static constexpr float QuickSeconds = 1.0f;

    engine::Ref<engine::ui::Slider> slider; // a range of 0 to 1
    engine::Event<> OnRunOutOfTime;
    engine::RoutineHandle sliderRoutine;

    // A fill already running goes on: only the last one started is kept in sliderRoutine.
    void IncreaseSliderOnTime(float time);
    void IncreaseSlider() { IncreaseSliderOnTime(DefaultSeconds); }
    // Stops the bar's routine and runs the bar up to full from where it stands.
    void StopSliderTimer();
    // Stops the bar's routine and empties the bar from full.
    void SetTimerToZero();

    engine::Routine IncreaseValueSlider(float time);
    engine::Routine IncreaseValueSlider(float time, float initialValue);
    engine::Routine DecreaseValueSlider(float time);

    // The value last set, also without a slider.
    float Value() const { return value; }

private:
    void Set(float v);

    float value = 0.0f;
};
