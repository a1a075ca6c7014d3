/*
 * Checks how a requested frame rate becomes the seconds between two frames, first from plain
 * numbers and then from the rate the application holds.
 */
#include "engine/sdl/FramePacer.h"
#include "engine/platform/Application.h"
#include <gtest/gtest.h>

using engine::sdl::FramePacer;

TEST(FramePacer, IntervalFollowsTheTargetRate) {
    struct Case {
        int fps;
        double seconds;
    };
    const Case cases[] = {{60, 1.0 / 60.0},
                          {30, 1.0 / 30.0},
                          {144, 1.0 / 144.0},
                          // the platform default, nonsense and absurd rates stay playable
                          {-1, 1.0 / 60.0},
                          {0, 1.0 / 60.0},
                          {-30, 1.0 / 60.0},
                          {100000, 1.0 / 1000.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FramePacer::IntervalFor(c.fps), c.seconds) << c.fps;
}

TEST(FramePacer, ReadsTheApplicationsTarget) {
    engine::Application::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(FramePacer::Interval(), 1.0 / 30.0);
    // The target rate is static and outlives a test, so the reset also keeps 30 from reaching
    // later ones.
    engine::Application::ResetForTests();
    EXPECT_DOUBLE_EQ(FramePacer::Interval(), FramePacer::IntervalFor(engine::Application::TargetFrameRate()));
}
