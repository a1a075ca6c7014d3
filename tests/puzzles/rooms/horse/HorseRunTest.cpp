/*
 * Checks the rules of a horse run as plain state, with no world or hero. Start takes the walking
 * direction and the run's length; each Tick takes the elapsed time and the player's input and
 * tells whether he gallops, which way he faces and whether the run has ended. Input suspends the
 * gallop without changing the kept direction, so letting go returns to it. The touch controls are
 * hidden only while he gallops by himself, and ending the run clears the kept direction.
 */
#include "puzzles/rooms/horse/HorseRun.h"
#include <gtest/gtest.h>

using Direction = Enums::Direction;

// Facing has only two outcomes here: x above zero faces right, while zero or less faces left,
// which is why straight up gives left.
TEST(HorseRunTest, WithoutInputZadGallopsInTheKeptDirectionFacingByItsX) {
    const struct {
        const char* behaviour;
        engine::Vector2 walking;
        Direction facing;
    } cases[] = {
        {"walking right", {1.0f, 0.0f}, Direction::Right},
        {"walking left and down", {-0.7f, -0.7f}, Direction::Left},
        {"walking straight up faces left", {0.0f, 1.0f}, Direction::Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        HorseRun run;
        run.Start(c.walking, 3.0f);
        const HorseRun::Frame frame = run.Tick(0.1f, {});
        EXPECT_TRUE(frame.galloping);
        EXPECT_EQ(frame.facing, c.facing);
        // The kept direction is scaled as it stands and not normalised: (-0.7, -0.7) at speed 6
        // gives (-4.2, -4.2).
        EXPECT_EQ(run.GallopVelocity(6.0f), c.walking * 6.0f);
        EXPECT_FALSE(run.TouchControlsShown());
    }
}

TEST(HorseRunTest, ARunStartedStandingStillOnTheFirstRunKeepsNoDirection) {
    HorseRun run;
    run.Start({}, 3.0f);
    EXPECT_FALSE(run.Tick(0.1f, {}).galloping);
    EXPECT_EQ(run.GallopVelocity(6.0f), engine::Vector2{});
    EXPECT_TRUE(run.TouchControlsShown()) << "he has no direction to keep: the touch player steers";
}

TEST(HorseRunTest, InputSteersAndReleasingGallopsInTheKeptDirectionAgain) {
    HorseRun run;
    run.Start({1.0f, 0.0f}, 3.0f);
    EXPECT_FALSE(run.Tick(0.1f, {0.0f, 1.0f}).galloping);
    EXPECT_TRUE(run.TouchControlsShown());
    EXPECT_TRUE(run.Tick(0.1f, {}).galloping);
    EXPECT_EQ(run.KeptDirection(), (engine::Vector2{1.0f, 0.0f})) << "not the last steered one";
}

TEST(HorseRunTest, EveryWayOutOfARunGivesTheTouchControlsBack) {
    const struct {
        const char* behaviour;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*end)(HorseRun&);
    } cases[] = {
        {"the time runs out",
         [](HorseRun& r) {
             // 200 frames of 1/60 s make about 3.3 s, enough to outlast the 3 s run; the cap keeps
             // a run that never ends from hanging the test.
             for (int f = 0; f < 200 && r.Running(); ++f)
                 r.Tick(1.0f / 60.0f, {});
         }},
        {"a hazard restarts the course", [](HorseRun& r) { r.Reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        HorseRun run;
        run.Start({1.0f, 0.0f}, 3.0f);
        run.Tick(0.1f, {});
        // The controls must be hidden first, so that seeing them shown afterwards is the work of
        // the ending under test.
        ASSERT_FALSE(run.TouchControlsShown());
        c.end(run);
        EXPECT_FALSE(run.Running());
        EXPECT_TRUE(run.TouchControlsShown());
        EXPECT_EQ(run.KeptDirection(), engine::Vector2{});
    }
}

TEST(HorseRunTest, TheRunLastsItsTime) {
    HorseRun run;
    run.Start({1.0f, 0.0f}, 3.0f);
    float seconds = 0.0f;
    while (!run.Tick(0.1f, {}).ended && seconds < 10.0f)
        seconds += 0.1f;
    // The tick that ends the run is not added, so the sum may be one tick of 0.1 s short of 3 s;
    // the extra 0.01 allows for float rounding.
    EXPECT_NEAR(seconds, 3.0f, 0.11f);
}
