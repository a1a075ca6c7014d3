/*
 * Checks the hand's angle formula alone, then through a live view that finds its clock in a shared
 * GameData registry. The view runs before a clock is registered and again after.
 */
#include "screens/hud/ViewTimeClock.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(ViewTimeClockTest, OneTurnADayUprightAtMidnightWithTheOffsetWrappedOnce) {
    struct Row {
        float hours;
        float offset;
        float angle;
    };
    // Each hour is 15 degrees clockwise, so 6 h gives -90. Hours plus offset wrap by one day: 23.5
    // + 1 becomes 0.5, giving -7.5, and 0.25 - 1 becomes 23.25, giving -348.75.
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f},   {6.0f, 0.0f, -90.0f},     {12.0f, 0.0f, -180.0f},
        {23.5f, 1.0f, -7.5f}, {0.25f, -1.0f, -348.75f}, {18.0f, 0.0f, -270.0f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(ViewTimeClock::HandAngle(row.hours, row.offset), row.angle)
            << row.hours << " + " << row.offset;
}

TEST(ViewTimeClockTest, TheHandFollowsTheClockOnceTheRegistryHasOne) {
    TestWorld world;
    auto registry = std::make_shared<GameData>();
    engine::Object& dial = world.CreateObject("Clock");
    engine::Object& hand = dial.CreateChild("Hand");
    ViewTimeClock& view = dial.AddComponent<ViewTimeClock>();
    view.gameData = registry;
    view.handPivot = &hand.transform;
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(hand.transform.LocalEulerAngles().z, 0.0f) << "no clock yet: the hand stays";

    TimeController& clock = world.Spawn<TimeController>();
    // Stops the clock from running on past 6:00 during the step.
    clock.minutesPerSecond = 0.0f;
    clock.SetTime(6);
    registry->SetTimeController(engine::Ref<TimeController>(&clock));
    world.StepFrames(1);
    EXPECT_NEAR(hand.transform.LocalEulerAngles().z, 270.0f, 0.01f) << "a quarter turn clockwise at 6:00";
}

} // namespace
