#pragma once
#include "engine/core/Color.h"

namespace engine {

// What game code (the weather) lays over the world's picture on screen, under the user interface:
// a wobble that shifts each row of pixels sideways in a slow wave (heat shimmer, being under water)
// and then a tint blended over every pixel, its alpha the strength (a grey rain, a dark storm).
// It lives on the render system (`RenderSystem::screenEffects`); the window's painter and the
// headless screen image both honour it. Set it back to its defaults to switch it off.
struct ScreenEffects {
    Color tint = Color::Clear();
    float wobble = 0.0f; // the wave's height as a share of the screen width: 0 still, 0.01 a shimmer
                         // (its sign does not matter; a quarter is the most it moves)

    // Rows per wave and waves per second: a slow ripple that reads as air or water, not as a glitch.
    static constexpr float kWaveRows = 90.0f;
    static constexpr float kWavesPerSecond = 0.6f;

    bool Wobbles() const;
    bool Tints() const;
    // How many pixels the row at `row` (counted from the bottom) moves right on a screen `width`
    // pixels wide at unscaled time `seconds`; negative moves it left.
    int RowShift(int row, int width, double seconds) const;
};

} // namespace engine
