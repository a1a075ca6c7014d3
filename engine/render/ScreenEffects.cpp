#include "engine/render/ScreenEffects.h"
#include <cmath>
#include <numbers>

namespace engine {

bool ScreenEffects::Wobbles() const {
    return std::isfinite(wobble) && wobble != 0.0f;
}

bool ScreenEffects::Tints() const {
    return std::isfinite(tint.a) && tint.a > 0.0f;
}

int ScreenEffects::RowShift(int row, int width, double seconds) const {
    if (!Wobbles() || width <= 0) return 0;
    // A wave taller than the screen would only slide the picture; it is held to a quarter of it.
    const float amplitude = std::fmin(std::fabs(wobble), 0.25f) * static_cast<float>(width);
    // The phase wraps each second of waves, so a long run keeps its precision.
    const double cycles = std::fmod(seconds * kWavesPerSecond, 1.0);
    const double phase = 2.0 * std::numbers::pi * (row / static_cast<double>(kWaveRows) + cycles);
    return static_cast<int>(std::lround(amplitude * std::sin(phase)));
}

} // namespace engine
