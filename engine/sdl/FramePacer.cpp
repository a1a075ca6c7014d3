/*
 * Sleeps each frame until a scheduled time that advances by the target interval.
 */
#include "engine/sdl/FramePacer.h"
#include "engine/platform/Application.h"
#include <thread>

namespace engine::sdl {

double FramePacer::IntervalFor(int framesPerSecond) {
    if (framesPerSecond <= 0) return 1.0 / 60.0;
    if (framesPerSecond > 1000) framesPerSecond = 1000;
    return 1.0 / framesPerSecond;
}

double FramePacer::Interval() {
    return IntervalFor(Application::TargetFrameRate());
}

void FramePacer::Wait() {
    using Clock = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Interval()));
    const Clock::time_point now = Clock::now();
    // At 60 frames a second a lag of up to about 67 ms keeps the old schedule; a longer one
    // restarts it from now.
    if (!started || now - next > interval * 4) next = now;
    started = true;
    next += interval;
    std::this_thread::sleep_until(next);
}

} // namespace engine::sdl
