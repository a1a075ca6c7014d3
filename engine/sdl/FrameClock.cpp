/*
 * Measures real time between ticks on a steady clock and clamps it.
 */
#include "engine/sdl/FrameClock.h"
#include <algorithm>
#include <cmath>

namespace engine::sdl {

float FrameClock::Clamp(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) return 0.0f;
    return static_cast<float>(std::min(seconds, kLongestFrame));
}

float FrameClock::Tick(double firstFrame) {
    const auto now = std::chrono::steady_clock::now();
    // `last` means nothing before the first tick, so `started` selects the caller's value instead.
    const double seconds = started ? std::chrono::duration<double>(now - last).count() : firstFrame;
    last = now;
    started = true;
    return Clamp(seconds);
}

} // namespace engine::sdl
