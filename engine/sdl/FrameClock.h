#pragma once
#include <chrono>

namespace engine::sdl {

// How much time a windowed frame advances: the real time since the last frame, so a slow machine
// plays at the right speed with fewer frames, held to a most a frame may take so that a stall (a
// dragged window, a debugger) is not played out at once.
class FrameClock {
public:
    static constexpr double kLongestFrame = 0.1;

    // Seconds since the previous call; the first call answers `firstFrame`.
    float Tick(double firstFrame);
    // A measured frame time as the game takes it: clamped to 0..kLongestFrame, bad values as 0.
    static float Clamp(double seconds);

private:
    std::chrono::steady_clock::time_point last{};
    bool started = false;
};

} // namespace engine::sdl
