#pragma once
#include <chrono>

namespace engine::sdl {

// Keeps frames a steady interval apart at the application's target frame rate. A frame that ran
// long is not made up for with a burst of short ones: the schedule starts again from now.
class FramePacer {
public:
    // Seconds per frame for a target rate; the platform default (-1) and bad values mean 60.
    static double IntervalFor(int framesPerSecond);
    // Seconds per frame at the current target rate.
    static double Interval();
    // Sleeps until the next frame is due.
    void Wait();

private:
    std::chrono::steady_clock::time_point next{};
    bool started = false;
};

} // namespace engine::sdl
