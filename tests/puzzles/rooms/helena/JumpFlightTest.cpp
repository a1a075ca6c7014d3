/*
 * Checks the arithmetic of a pad jump without a scene: where a throw ends, how long it lasts, how
 * far the jumper grows, and when a new throw is refused. A flight is begun with a start, a
 * direction and a length, then advanced in fixed steps until a step reports the landing. Land must
 * come before the next Begin, or that Begin returns false. The last test covers the bounds check
 * on a room's checkpoint list.
 */
#include "puzzles/rooms/helena/JumpFlight.h"
#include <gtest/gtest.h>
#include <vector>

using Direction = Enums::Direction;

namespace {

constexpr float Step = 0.02f;

// Flies until the landing; the answer is the last step and how long the flight took.
JumpFlight::Step Fly(JumpFlight& flight, const JumpFlight::Curve& curve, float& seconds) {
    JumpFlight::Step last;
    seconds = 0.0f;
    // The cap of 1000 steps, 20 s of flight, ends the loop even if no step reports a landing.
    for (int i = 0; i < 1000; ++i) {
        const JumpFlight::Step step = flight.Advance(Step, curve, curve);
        // The landing step is neither kept nor timed, so the caller sees the last position in the
        // air, and the time can fall a step short.
        if (step.landed) break;
        last = step;
        seconds += Step;
    }
    return last;
}

} // namespace

TEST(JumpFlightTest, TheThrowsEndWhereTheirDirectionAndDistanceSay) {
    const JumpFlight::Curve linear = [](float t) { return t; };
    // Runs from -0.2 at t = 0 to 1.2 at t = 1 and passes 1 at about t = 0.86, so an unclamped
    // flight would end a short jump at 7.2 instead of 6.
    const JumpFlight::Curve overshoot = [](float t) { return t * 1.4f - 0.2f; }; // clamped to 0..1
    const struct {
        const char* behaviour;
        Direction direction;
        bool longJump;
        JumpFlight::Curve curve;
        engine::Vector2 end;
        float seconds;
    } cases[] = {
        {"a long jump right from the origin", Direction::Right, true, linear, {13.0f, 0.0f}, 1.6f},
        {"a short jump up", Direction::Up, false, linear, {0.0f, 6.0f}, 1.0f},
        {"a short jump left, whatever the curve does between",
         Direction::Left,
         false,
         overshoot,
         {-6.0f, 0.0f},
         1.0f},
        {"a long jump down", Direction::Down, true, overshoot, {0.0f, -13.0f}, 1.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        JumpFlight flight;
        ASSERT_TRUE(flight.Begin({0.0f, 0.0f}, c.direction, c.longJump));
        float seconds = 0.0f;
        const JumpFlight::Step last = Fly(flight, c.curve, seconds);
        // With the linear curve this tolerance holds only if the flight gives a step at the very
        // end of the curve before the one that reports the landing.
        EXPECT_NEAR(last.position.x, c.end.x, 1e-4f);
        EXPECT_NEAR(last.position.y, c.end.y, 1e-4f);
        EXPECT_NEAR(seconds, c.seconds, Step * 1.5f);
        EXPECT_NEAR(last.scale, 1.3f, 1e-4f) << "grown to 1.3 times at the curve's end";
    }
}

TEST(JumpFlightTest, NothingStartsInFlightAndNoneKeepsThePreviousTarget) {
    JumpFlight flight;
    ASSERT_TRUE(flight.Begin({0.0f, 0.0f}, Direction::Right, false));
    EXPECT_FALSE(flight.Begin({0.0f, 0.0f}, Direction::Up, true)) << "a second pad while flying";
    // The refused Begin must leave the running flight's target alone; a long jump up would have
    // put it at (0, 13).
    EXPECT_EQ(flight.Target(), (engine::Vector2{6.0f, 0.0f}));
    flight.Land();
    ASSERT_TRUE(flight.Begin({6.0f, 0.0f}, Direction::None, false));
    EXPECT_EQ(flight.Target(), (engine::Vector2{6.0f, 0.0f})) << "None keeps the previous target";
}

TEST(JumpFlightTest, ACheckpointOutsideTheRoomsListIsNone) {
    const std::vector<int> points{10, 20};
    EXPECT_EQ(CheckpointOf(points.data(), points.size(), 1), 20);
    EXPECT_EQ(CheckpointOf(points.data(), points.size(), 2), std::nullopt);
    // The index is signed while the count is not, so a negative index must be refused and not
    // turned into a huge unsigned one.
    EXPECT_EQ(CheckpointOf(points.data(), points.size(), -1), std::nullopt);
    EXPECT_EQ(CheckpointOf(points.data(), 0, 0), std::nullopt);
}
