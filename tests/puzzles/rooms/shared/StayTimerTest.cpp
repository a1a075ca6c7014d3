/*
 * Checks the timer that turns time spent in a zone into an active state, by calling Stay once per
 * collider per step and Leave after each visit. Leaving clears the active flag but keeps the
 * collected time, so later visits build on earlier ones.
 */
#include "puzzles/rooms/shared/StayTimer.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float Step = 0.0625f; // exact in binary, so sixteen steps make the second

// One visit: how many steps, and how many tagged colliders stay in it together.
struct Visit {
    int steps;
    int colliders;
};

TEST(StayTimerTest, StayTimeAddsUpOverEveryVisitAndIsNeverGivenBack) {
    struct Case {
        std::string behaviour;
        std::vector<Visit> visits;
        int stepOfFirstEvent; // counted over every visit, from 1; 0 = none
        int eventsInLastStep;
    };
    // The threshold is one second: 16 * 0.0625 = 1. Two colliders add 0.125 per step and reach it
    // at step 8. Ten steps, then six more of the next visit, also make 16.
    const Case cases[] = {
        {"one object: active after a second", {{20, 1}}, 16, 1},
        {"two objects at once: half the time, and two events per step", {{12, 2}}, 8, 2},
        {"0.625 s, out, then 0.375 s: active during the second visit", {{10, 1}, {10, 1}}, 16, 1},
        {"once active, the next visit is active on its first step", {{16, 1}, {1, 1}}, 16, 1},
        {"too short in all: never active", {{5, 1}, {5, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        StayTimer zone;
        int step = 0;
        int first = 0;
        int lastEvents = 0;
        for (const Visit& visit : c.visits) {
            for (int s = 0; s < visit.steps; ++s) {
                ++step;
                // Cleared on every step, so what remains after the loops belongs to the last step
                // of the last visit.
                lastEvents = 0;
                for (int i = 0; i < visit.colliders; ++i)
                    if (zone.Stay(Step)) {
                        ++lastEvents;
                        if (first == 0) first = step;
                    }
            }
            zone.Leave();
            EXPECT_FALSE(zone.isActive) << c.behaviour;
        }
        EXPECT_EQ(first, c.stepOfFirstEvent) << c.behaviour;
        EXPECT_EQ(lastEvents, c.eventsInLastStep) << c.behaviour;
    }
}

} // namespace
