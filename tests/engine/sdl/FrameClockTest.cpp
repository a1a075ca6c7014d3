/*
 * Checks how the clock turns measured seconds into the step a frame takes, first through Clamp
 * alone and then by ticking a real clock.
 */
#include "engine/sdl/FrameClock.h"
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

using engine::sdl::FrameClock;

// A slow machine plays at the right speed; a stall is not played out at once.
TEST(FrameClock, MeasuredFramesAreClampedAsTheGameTakesThem) {
    struct Case {
        double measured;
        float taken;
    };
    // Times up to 0.1 pass unchanged and 2.5 is cut to 0.1. Negative, NaN and infinite times give
    // 0, so infinity is not treated as a long stall.
    const Case cases[] = {{1.0 / 60.0, 1.0f / 60.0f},
                          {1.0 / 20.0, 1.0f / 20.0f},
                          {0.1, 0.1f},
                          {2.5, 0.1f},
                          {0.0, 0.0f},
                          {-1.0, 0.0f},
                          {NAN, 0.0f},
                          {INFINITY, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FrameClock::Clamp(c.measured), c.taken) << c.measured;
}

TEST(FrameClock, TicksMeasureTheTimeBetweenFrames) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.Tick(1.0 / 60.0), 1.0f / 60.0f) << "the first frame takes the target interval";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const float second = clock.Tick(1.0 / 60.0);
    // The sleep lasts at least 30 ms; the 1 ms less leaves room for rounding.
    EXPECT_GE(second, 0.029f) << "a frame that took longer advances the game further";
    EXPECT_LE(second, static_cast<float>(FrameClock::kLongestFrame));
}
