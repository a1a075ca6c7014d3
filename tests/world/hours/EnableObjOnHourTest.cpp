/*
 * Covers two switchers that show objects between one hour and another. EnableObjOnHour is driven
 * through a table of windows and followed from hour to hour, while EnableDisableOnHour is checked
 * for the state it sets half a second after activation. In both, the enabling hour is inside the
 * window and the disabling hour is outside it. Each test makes the save current before the rig is
 * built and clears it at the end.
 */
#include "world/hours/EnableObjOnHour.h"
#include "engine/core/Object.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/EnableDisableOnHour.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// When hourToEnable is greater than hourToDisable the window runs over midnight: 20 to 6 covers
// 22, 0 and 5 but not 6 or 19. Equal hours give an empty window.
struct WindowCase {
    const char* name;
    int hourToEnable;
    int hourToDisable;
    int startHour;
    bool shownAtStart;
    std::vector<std::pair<int, bool>> later; // hours reached in this order, and whether shown then
};

// The fixture holds nothing, because the rig needs the row's start hour and is built in the test
// body.
class EnableObjOnHourTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EnableObjOnHourTest, ShowsTheObjectsExactlyInsideTheWindow) {
    const WindowCase& row = GetParam();
    TestWorld world{Frame};
    SaveData::current(std::make_shared<SaveData>());
    HourRig rig(world, row.startHour);
    engine::Object& lamp = world.CreateObject("Lamp");
    EnableObjOnHour& switcher = world.Spawn<EnableObjOnHour>();
    switcher.hourToEnable = row.hourToEnable;
    switcher.hourToDisable = row.hourToDisable;
    switcher.objsToEnable = {&lamp};
    world.StepFrames(1);
    EXPECT_EQ(lamp.ActiveSelf(), row.shownAtStart) << row.name << " at start " << row.startHour;
    for (const auto& [hour, shown] : row.later) {
        rig.AdvanceToHour(hour);
        EXPECT_EQ(lamp.ActiveSelf(), shown) << row.name << " at " << hour;
        EXPECT_EQ(switcher.isEnabled, shown);
    }
    SaveData::current(nullptr);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, EnableObjOnHourTest,
    ::testing::Values(
        WindowCase{
            "DayBeforeWindow", 8, 18, 7, false, {{8, true}, {17, true}, {18, false}, {23, false}, {8, true}}},
        WindowCase{"DayInsideWindow", 8, 18, 12, true, {{18, false}, {7, false}, {8, true}}},
        WindowCase{"DayAfterWindow", 8, 18, 20, false, {{0, false}, {8, true}}},
        WindowCase{"NightBeforeMidnight",
                   20,
                   6,
                   22,
                   true,
                   {{0, true}, {5, true}, {6, false}, {19, false}, {20, true}}},
        WindowCase{"NightAfterMidnight", 20, 6, 2, true, {{5, true}, {6, false}, {20, true}}},
        WindowCase{"NightOutsideWindow", 20, 6, 12, false, {{20, true}, {6, false}}},
        WindowCase{"EqualHoursNeverShow", 5, 5, 4, false, {{5, false}, {6, false}, {4, false}}}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(EnableObjOnHourLifetime, DestroyedSwitcherIsNoLongerCalledByTheClock) {
    TestWorld world{Frame};
    SaveData::current(std::make_shared<SaveData>());
    HourRig rig(world, 7);
    engine::Object& lamp = world.CreateObject("Lamp");
    EnableObjOnHour& switcher = world.Spawn<EnableObjOnHour>();
    switcher.hourToEnable = 8;
    switcher.hourToDisable = 18;
    switcher.objsToEnable = {&lamp};
    world.StepFrames(1);
    // The switcher goes at 7, before its window opens, so the lamp would be lit at 8 if the clock
    // still called it.
    world.runtime.Destroy(switcher.GetObject());
    world.StepFrames(1);
    rig.AdvanceToHour(9);
    EXPECT_FALSE(lamp.ActiveSelf());
    SaveData::current(nullptr);
}

// The clock gets a frame to start before the switcher is built, and the build bracket holds
// activation back until the hours and objects are set. The half second therefore counts from
// EndBuild at the end of the constructor.
struct ActivationRun {
    TestWorld world{Frame};
    HourRig rig;
    engine::Object* shown = nullptr;
    EnableDisableOnHour* switcher = nullptr;

    ActivationRun(int hour, bool shownBefore) : rig(world, hour) {
        world.StepFrames(1);
        shown = &world.CreateObject("Shown");
        shown->SetActive(shownBefore);
        world.runtime.BeginBuild(&world.TestScene());
        switcher = &world.CreateObject("Switcher").AddComponent<EnableDisableOnHour>();
        switcher->gameData = rig.gameData;
        switcher->hourToEnable = 8;
        switcher->hourToDisable = 18;
        switcher->objects = {shown};
        world.runtime.EndBuild();
    }
};

TEST(EnableDisableOnHourTest, SetsTheObjectsHalfASecondAfterActivation) {
    SaveData::current(std::make_shared<SaveData>());
    struct Row {
        int hour;
        bool before;
        bool after;
    };
    // Each row starts in the state opposite to the expected one, so a switcher that did nothing
    // would fail. The hours 8 and 18 try the two edges of the window.
    const Row rows[] = {
        {12, false, true}, {8, false, true}, {18, true, false}, {3, true, false}, {22, true, false}};
    for (const Row& row : rows) {
        ActivationRun run(row.hour, row.before);
        // One game hour per real second: the hour read inside the half second is still the start's.
        run.world.StepSeconds(0.45f);
        EXPECT_EQ(run.shown->ActiveSelf(), row.before) << row.hour;
        run.world.StepSeconds(0.1f);
        EXPECT_EQ(run.shown->ActiveSelf(), row.after) << row.hour;
    }
    SaveData::current(nullptr);
}

TEST(EnableDisableOnHourTest, DeactivationWithinTheDelayLeavesTheObjectsAlone) {
    SaveData::current(std::make_shared<SaveData>());
    ActivationRun run(12, false);
    // At 12 the object would be shown once the delay is over. Deactivating at 0.2 seconds has to
    // cancel that, and the further second goes well past the half-second mark.
    run.world.StepSeconds(0.2f);
    run.switcher->GetObject().SetActive(false);
    run.world.StepSeconds(1.0f);
    EXPECT_FALSE(run.shown->ActiveSelf());
    SaveData::current(nullptr);
}

} // namespace
