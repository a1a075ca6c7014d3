/*
 * Runs game time as one growing count of seconds, from which days, hours, minutes and seconds are
 * read. OnCreate sets the start hour, and OnFrame adds the scaled frame time and raises
 * HourChanged when the hour differs from the one before the step. SetTime moves the count without
 * raising the event, and always-night mode freezes the clock.
 */
#include "world/hours/TimeController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/save/SaveData.h"
#include <cmath>
#include <string>

namespace {
constexpr double SecondsPerHour = 3600.0;
constexpr double SecondsPerDay = 86400.0;

long long WholeSeconds(double seconds) {
    return static_cast<long long>(std::floor(seconds));
}
} // namespace

int TimeController::TimeSpan::Days() const {
    return static_cast<int>(std::floor(totalSeconds / SecondsPerDay));
}
// 90061 seconds read as day 1, 01:01:01: 90061 / 3600 is 25, and 25 % 24 is 1.
int TimeController::TimeSpan::Hours() const {
    return static_cast<int>((WholeSeconds(totalSeconds) / 3600) % 24);
}
int TimeController::TimeSpan::Minutes() const {
    return static_cast<int>((WholeSeconds(totalSeconds) / 60) % 60);
}
int TimeController::TimeSpan::Seconds() const {
    return static_cast<int>(WholeSeconds(totalSeconds) % 60);
}

engine::Subscription TimeController::AddHourChangedListener(std::function<void(int)> listener) {
    if (!listener) return {};
    // Copied first because the original is moved into the event on the next line.
    std::function<void(int)> callNow = listener;
    engine::Subscription token = HourChanged.Subscribe(std::move(listener));
    callNow(CurrentHours());
    return token;
}

void TimeController::SetTime(int hour) {
    const double seconds = static_cast<double>(hour) * SecondsPerHour;
    // OnFrame builds on this value, so setting accumulatedTime alone would be undone on the next
    // frame.
    totalAccumulatedSeconds = static_cast<float>(seconds);
    accumulatedTime.totalSeconds = seconds;
    lastAccumulatedTime = accumulatedTime;
    totalElapsedRealSeconds = static_cast<float>(seconds);
}

void TimeController::OnCreate() {
    const double seconds = static_cast<double>(startingHours) * SecondsPerHour;
    totalAccumulatedSeconds = static_cast<float>(seconds);
    accumulatedTime.totalSeconds = seconds;
    lastAccumulatedTime = accumulatedTime;
}

void TimeController::OnActivate() {
    if (SaveData::current().isAlwaysNightModeEnabled != 0) {
        isAlwaysNightMode = true;
        // 24 hours are 86400 seconds, which read as hour 0; OnFrame returns early in this mode, so
        // the clock stays at midnight.
        SetTime(24);
    }
}

void TimeController::OnFrame() {
    if (isAlwaysNightMode) return;
    const float delta = engine::Time::DeltaTime();
    lastAccumulatedTime = accumulatedTime;
    totalElapsedRealSeconds += delta;
    // At a rate of 1, a real second adds 60 game seconds and a game hour lasts a real minute.
    totalAccumulatedSeconds += delta * minutesPerSecond * 60.0f;
    accumulatedTime.totalSeconds = totalAccumulatedSeconds;
    const int hour = accumulatedTime.Hours();
    // Only the hour of the day is compared, so a frame that crosses several hours raises at most
    // one event, for the hour it lands on.
    if (hour == lastAccumulatedTime.Hours()) return;
    if (debugHours) engine::Log::Info(std::to_string(hour), &GetObject());
    HourChanged.Invoke(hour);
}

void TimeController::OnDestroy() {
    HourChanged.Clear();
}
