/*
 * Pins the exact event names the analytics manager sends, using a back end that records events
 * instead of passing them on. Each test calls the manager and compares the full list of recorded
 * names, so an extra event fails as surely as a missing one. Solved floors go through a fixed
 * table, while entered floors simply have their number added to the name.
 */
#include "foundation/platform/AnalyticsManager.h"
#include "engine/platform/CapturingAnalytics.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is spawned as a member, before SetUp runs, so its events must go to the back
        // end installed at the time of sending.
        auto backEnd = std::make_unique<engine::CapturingAnalytics>();
        captured = backEnd.get();
        engine::Analytics::Install(std::move(backEnd));
    }
    // Gives up the capturing back end, after which captured no longer points to a live object.
    void TearDown() override { engine::Analytics::Install(nullptr); }

    std::vector<std::string> Sent() const { return captured->Names(); }

    TestWorld world;
    AnalyticsManager& analytics = world.Spawn<AnalyticsManager>();
    engine::CapturingAnalytics* captured = nullptr;
};

} // namespace

TEST_F(AnalyticsManagerTest, GameStartSendsABareEvent) {
    analytics.setGameStartEvent();
    ASSERT_EQ(Sent(), (std::vector<std::string>{"custom_gameStart"}));
    EXPECT_TRUE(captured->events[0].params.empty());
}

TEST_F(AnalyticsManagerTest, SolvedFloorNamesFollowTheTableNotTheIndex) {
    // Event numbers don't follow the floor order: 24 gives puzzle 9 and 25 gives puzzle 8. Floors
    // 19, 22 and 23 lie inside the range but have no event. The last four rows try the neighbours
    // of the range, 13 and 46, then -1 and 0.
    const struct {
        int index;
        const char* name; // nullptr: no event
    } table[] = {
        {14, "custom_solvePuzzle1"},
        {15, "custom_solvePuzzle2"},
        {16, "custom_solvePuzzle3"},
        {17, "custom_solvePuzzle4"},
        {18, "custom_solvePuzzle5"},
        {19, nullptr},
        {20, "custom_solvePuzzle6"},
        {21, "custom_solvePuzzle7"},
        {22, nullptr},
        {23, nullptr},
        {24, "custom_solvePuzzle9"},
        {25, "custom_solvePuzzle8"},
        {26, "custom_solvePuzzle13"},
        {27, "custom_solvePuzzle10"},
        {28, "custom_solvePuzzle11"},
        {29, "custom_solvePuzzle14"},
        {30, "custom_solvePuzzle15"},
        {31, "custom_solvePuzzle12"},
        {32, "custom_solvePuzzle16"},
        {33, "custom_solvePuzzle17"},
        {34, "custom_solvePuzzle18"},
        {35, "custom_solvePuzzle19"},
        {36, "custom_solvePuzzle20"},
        {37, "custom_solvePuzzle23"},
        {38, "custom_solvePuzzle24"},
        {39, "custom_solvePuzzle25"},
        {40, "custom_solvePuzzle21"},
        {41, "custom_solvePuzzle22"},
        {42, "custom_solvePuzzle26"},
        {43, "custom_solvePuzzle27"},
        {44, "custom_solvePuzzle28"},
        {45, "custom_solvePuzzle29"},
        {13, nullptr},
        {46, nullptr},
        {-1, nullptr},
        {0, nullptr},
    };
    for (const auto& row : table) {
        // Adds the floor index to a failure message, since all rows share the same checks.
        SCOPED_TRACE(row.index);
        // Events and log are both emptied for each row, because the checks look at the whole list
        // and at the absence of a message.
        captured->events.clear();
        world.log.Clear();
        analytics.setAnalyticsPuzzleDoneEvent(row.index);
        // A floor gives either exactly one event and no message, or the message and no event.
        if (row.name) {
            EXPECT_EQ(Sent(), (std::vector<std::string>{row.name}));
            EXPECT_FALSE(world.log.Contains("roomIndex no encontrado"));
        } else {
            EXPECT_TRUE(Sent().empty());
            EXPECT_TRUE(world.log.Contains("roomIndex no encontrado"));
        }
    }
}

TEST_F(AnalyticsManagerTest, EnteredFloorAppendsTheIndexWithoutSeparator) {
    analytics.SetAnalyticsPuzzleEnterFloor(3);
    // The number is added as it is, with no range check: -1 ends the name in "Room-1".
    analytics.SetAnalyticsPuzzleEnterFloor(-1);
    analytics.SetAnalyticsPuzzleEnterFloor(45);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"custom_custom_enterPuzzleRoom3", "custom_custom_enterPuzzleRoom-1",
                                        "custom_custom_enterPuzzleRoom45"}));
}
