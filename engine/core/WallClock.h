#pragma once

namespace engine {

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The wall-clock date and time, for the few features that follow the calendar. Tests fix it.
class WallClock {
public:
    static DateTime Now();
    static void SetFixed(const DateTime& value);
    static void ClearFixed();
};

} // namespace engine
