#include "world/hours/TimeDisplayer.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(TimeDisplayerTest, ShowsDayHoursMinutesSecondsAndTheRate) {
    TestWorld world;
    auto registry = std::make_shared<GameData>();
    TimeController& clock = world.Spawn<TimeController>();
    clock.minutesPerSecond = 0.0f;
    clock.SetTime(24 + 0); // day 1, 0:00
    TimeDisplayer& shown = world.Spawn<TimeDisplayer>();
    shown.gameData = registry;
    shown.txtTime = &world.CreateObject("Text").AddComponent<engine::ui::Text>();
    world.StepFrames(1);
    EXPECT_EQ(shown.txtTime->text, "") << "nothing until the registry has a clock";
    registry->SetTimeController(engine::Ref<TimeController>(&clock));
    world.StepFrames(1);
    EXPECT_EQ(shown.txtTime->text, "01d 00h 00m 00s  1s = 0m");
    clock.SetTime(8);
    clock.totalAccumulatedSeconds += 5 * 60 + 9;
    clock.minutesPerSecond = 0.5f;
    clock.accumulatedTime.totalSeconds = clock.totalAccumulatedSeconds;
    EXPECT_EQ(TimeDisplayer::Describe(clock), "00d 08h 05m 09s  1s = 0.5m");
}

} // namespace
