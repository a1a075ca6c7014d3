#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <functional>

// The game clock: counts game time from a whole start hour and tells its hour listeners at every
// change of the hour. Not saved; the slot loader sets it.
class TimeController final : public engine::Component {
public:
    // Game seconds split into days, hours, minutes and seconds.
    struct TimeSpan {
        double totalSeconds = 0.0;
        int Days() const;
        int Hours() const;
        int Minutes() const;
        int Seconds() const;
    };

    bool debugHours = false;
    engine::Event<int> HourChanged;
    float minutesPerSecond = 1.0f;
    int startingHours = 0;
    int startingMinutes = 0; // not applied: the clock always starts on a whole hour
    float totalElapsedRealSeconds = 0.0f;
    float totalAccumulatedSeconds = 0.0f; // the master value
    TimeSpan accumulatedTime;
    TimeSpan lastAccumulatedTime;
    bool isAlwaysNightMode = false;

    int CurrentHours() const { return accumulatedTime.Hours(); }
    int CurrentMinutes() const { return accumulatedTime.Minutes(); }
    int CurrentSeconds() const { return accumulatedTime.Seconds(); }
    int CurrentDay() const { return accumulatedTime.Days(); }
    double CurrentTotalDays() const { return accumulatedTime.totalSeconds / 86400.0; }
    double CurrentTotalHours() const { return accumulatedTime.totalSeconds / 3600.0; }
    float CurrentFractionHours() const {
        return static_cast<float>(CurrentHours()) + static_cast<float>(CurrentMinutes()) / 60.0f;
    }
    float MinutesPerSecond() const { return minutesPerSecond; }

    // Subscribes, then calls the listener at once with the current hour. Resetting the token
    // unsubscribes.
    [[nodiscard]] engine::Subscription AddHourChangedListener(std::function<void(int)> listener);
    void RemoveHourChangedListener(engine::Subscription& listener) { listener.Release(); }
    // A jump: nobody is told, and the day count starts again from day 0.
    void SetTime(int hour);
    void SetAlwaysNightMode(bool value) { isAlwaysNightMode = value; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDestroy() override;
};
