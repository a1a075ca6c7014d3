/*
 * Checks the boat's trip rules on their own, with no world, objects or frames. A trip goes through
 * boarding, a first sideways push and an arrival or a crash, and the bank reached last decides
 * which way the next one heads. The return values carry the results: the view to show, whether a
 * push started the trip, which bank a crash leads to and on which side the hero gets out.
 */
#include "puzzles/rooms/boat/BoatTrip.h"
#include <gtest/gtest.h>

namespace {

constexpr float Speed = 3.0f;

// Gives a moving trip in either direction. For the way back it first completes a trip out, since
// the direction follows from having reached the far bank; Flip() is not called, so the velocity
// does not depend on it.
BoatTrip UnderWay(bool back) {
    BoatTrip trip;
    if (back) {
        trip.GetIn();
        trip.Push(1.0f);
        trip.ArrivedFarBank();
    }
    trip.GetIn();
    trip.Push(back ? -1.0f : 1.0f);
    return trip;
}

} // namespace

TEST(BoatTripTest, TheSteeringTable) {
    // The 0.7 limits are exclusive: 0.8 gives 3 + 2 = 5 and -0.8 gives 3 - 1 = 2, but exactly 0.7
    // or -0.7 stays at 3. On the way back the stick's horizontal part changes nothing, and inputY
    // scales the base speed, so -1 gives -3.
    const struct {
        const char* behaviour;
        bool back;
        float axis, inputY;
        float x, y;
    } cases[] = {
        {"out, stick hard right: faster by 2", false, 0.8f, 0.0f, Speed + 2.0f, 0.0f},
        {"out, stick just at 0.7: base speed", false, 0.7f, 0.0f, Speed, 0.0f},
        {"out, stick hard left: slower by 1", false, -0.8f, 0.0f, Speed - 1.0f, 0.0f},
        {"out, stick just at -0.7: base speed", false, -0.7f, 0.0f, Speed, 0.0f},
        {"out, no stick: base speed", false, 0.0f, 0.0f, Speed, 0.0f},
        {"out, up moves the boat up at the base speed", false, 0.0f, 1.0f, Speed, Speed},
        {"back, hard right: always the base speed to the left", true, 1.0f, 0.0f, -Speed, 0.0f},
        {"back, hard left: always the base speed to the left", true, -1.0f, -1.0f, -Speed, -Speed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const BoatTrip trip = UnderWay(c.back);
        const engine::Vector2 v = trip.Velocity(c.axis, c.inputY, Speed);
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_FLOAT_EQ(v.y, c.y);
    }
}

TEST(BoatTripTest, OnlyASidewaysPushSetsTheBoatOff) {
    BoatTrip trip;
    EXPECT_EQ(trip.GetIn(), BoatTrip::View::Out);
    EXPECT_FALSE(trip.Push(0.0f)) << "up or down alone";
    EXPECT_FALSE(trip.IsMoving());
    EXPECT_EQ(trip.Velocity(1.0f, 1.0f, Speed), engine::Vector2{}) << "a waiting boat does not move";
    // The start needs far less than the 0.7 that changes the speed, and a push to the left sets
    // off a trip to the right just as well.
    EXPECT_TRUE(trip.Push(-0.1f)) << "any horizontal part";
    EXPECT_TRUE(trip.IsMoving());
    EXPECT_FALSE(trip.Push(1.0f)) << "only the first push counts";
}

TEST(BoatTripTest, TheCloseInputLeavesTheBoatOnlyBeforeItMoves) {
    BoatTrip trip;
    EXPECT_FALSE(trip.CanLeaveByClose()) << "not in the boat";
    trip.GetIn();
    EXPECT_TRUE(trip.CanLeaveByClose());
    trip.Push(1.0f);
    EXPECT_FALSE(trip.CanLeaveByClose());
}

TEST(BoatTripTest, TheTripStateMachine) {
    BoatTrip trip;
    trip.GetIn();
    trip.Push(1.0f);
    // Crash() answers whether the boat goes back to the far bank, and GetOut() gives the hero's
    // horizontal offset from the boat.
    EXPECT_FALSE(trip.Crash()) << "a crash on the way out goes back to the start";
    EXPECT_FLOAT_EQ(trip.GetOut(), -2.0f) << "out on the left of an unturned boat";

    trip.GetIn();
    trip.Push(1.0f);
    trip.ArrivedFarBank();
    EXPECT_TRUE(trip.Arrived());
    EXPECT_FALSE(trip.IsMoving());
    trip.GetOut();
    // Turning the boat moves the exit to its other side, which is why the offset below is 2 and
    // not -2.
    trip.Flip();
    EXPECT_EQ(trip.GetIn(), BoatTrip::View::Back) << "the next trip is the trip back";
    trip.Push(-1.0f);
    EXPECT_TRUE(trip.Crash()) << "a crash on the way back goes to the far bank's point";
    EXPECT_FLOAT_EQ(trip.GetOut(), 2.0f) << "out on the right once the boat is turned";

    trip.GetIn();
    trip.Push(-1.0f);
    // Reaching the start bank clears the arrival, so the cycle can begin again with the outward
    // view.
    trip.ArrivedStartBank();
    EXPECT_FALSE(trip.Arrived()) << "back at the start, the next trip goes out again";
    EXPECT_EQ(trip.GetIn(), BoatTrip::View::Out);
}
