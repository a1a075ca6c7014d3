/*
 * Runs an AutomaticLamp against a rigged clock and counts which of its two events fires as hours
 * come up. LampRun wires the counters before the first frame, so the notices raised at start are
 * counted as well. Each test makes the save current before it builds a LampRun and clears it at
 * the end.
 */
#include "world/hours/AutomaticLamp.h"
#include "engine/core/Object.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// The two callbacks capture this, so a LampRun has to stay where it was built. The subscriptions
// come last and are therefore destroyed before the rig and the world.
struct LampRun {
    TestWorld world{Frame};
    HourRig rig;
    AutomaticLamp* lamp = nullptr;
    int inside = 0;
    int outside = 0;
    engine::Subscription insideCount;
    engine::Subscription outsideCount;

    explicit LampRun(int hour) : rig(world, hour) {
        lamp = &world.Spawn<AutomaticLamp>();
        lamp->gameData = rig.gameData;
        // Both ends of an interval count as inside, so 18, 23, 0 and 6 are lit hours, and the
        // night is given as two intervals around midnight. With equal ends, as in 12 to 12, even
        // hour 12 is outside.
        lamp->turnOnIntervals = {{18.0f, 23.0f}, {0.0f, 6.0f}, {12.0f, 12.0f}};
        insideCount = lamp->HourChangedInsideInterval.Subscribe([this] { ++inside; });
        outsideCount = lamp->HourChangedOutsideInterval.Subscribe([this] { ++outside; });
    }
};

TEST(AutomaticLampTest, HourAtStartFallsInsideOrOutsideTheIntervals) {
    SaveData::current(std::make_shared<SaveData>());
    struct Row {
        int hour;
        bool inside;
    };
    const Row rows[] = {{23, true}, {0, true}, {6, true}, {18, true}, {7, false}, {17, false}, {12, false}};
    for (const Row& row : rows) {
        LampRun run(row.hour);
        run.world.StepFrames(1);
        // The new hour listener is called at once, and the lamp calls itself once more.
        EXPECT_EQ(run.inside, row.inside ? 2 : 0) << row.hour;
        EXPECT_EQ(run.outside, row.inside ? 0 : 2) << row.hour;
    }
    SaveData::current(nullptr);
}

TEST(AutomaticLampTest, FollowsEveryHourAndStopsWithItsObject) {
    SaveData::current(std::make_shared<SaveData>());
    LampRun run(17);
    run.world.StepFrames(1);
    run.rig.AdvanceToHour(18);
    EXPECT_EQ(run.inside, 1);
    run.rig.AdvanceToHour(7);
    EXPECT_EQ(run.outside, 2 + 1) << "the start's two, then 7:00";
    run.world.runtime.Destroy(run.lamp->GetObject());
    run.world.StepFrames(1);
    const int heard = run.inside + run.outside;
    run.rig.AdvanceToHour(20);
    EXPECT_EQ(run.inside + run.outside, heard);
    SaveData::current(nullptr);
}

TEST(AutomaticLampTest, NoIntervalsMeansOutside) {
    SaveData::current(std::make_shared<SaveData>());
    LampRun run(20);
    run.lamp->turnOnIntervals.clear();
    run.world.StepFrames(1);
    EXPECT_EQ(run.inside, 0);
    EXPECT_EQ(run.outside, 2);
    SaveData::current(nullptr);
}

} // namespace
