/*
 * Starts an elevator twice over one set of quest records and checks that its own record and its
 * analytics event are made the first time only. StartElevator builds a new cabin on each call, so
 * what the second start knows of the first comes from the state kept in the rig.
 */
#include "tower/elevator/ElevatorController.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// The elevator's own record, over the hub's analytics.
class ElevatorControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerRig rig{world};

    void StartElevator() {
        engine::Object& cabin = world.CreateObject("Elevator");
        cabin.SetActive(false);
        ElevatorController& elevator = cabin.AddComponent<ElevatorController>();
        elevator.RoomIndex = 20; // a floor with a solved-floor event, so the event shows
        cabin.SetActive(true);
        world.StepFrames(1);
        EXPECT_TRUE(elevator.ElevadorUnlocked);
    }
};

} // namespace

TEST_F(ElevatorControllerTest, TheFirstStartMakesTheRecordDoneWithOneEventAndLaterStartsNone) {
    StartElevator();
    // The size is asserted, not just expected, because the next line takes a reference to element
    // 0.
    ASSERT_EQ(rig.Records().size(), 1u);
    const TowerQuestSaveData& record = rig.Records()[0];
    EXPECT_EQ(record.ID, 20);
    EXPECT_EQ(record.QuestName, "ElevatorQuest");
    EXPECT_EQ(record.IsItDone, 1);
    EXPECT_EQ(record.ShowedStatue, 0);
    EXPECT_EQ(record.ItemColected, 0);
    EXPECT_EQ(rig.AnalyticsSent().size(), 1u);
    // A second cabin with the same RoomIndex finds record 20 and must leave both counts at one.
    StartElevator();
    EXPECT_EQ(rig.Records().size(), 1u);
    EXPECT_EQ(rig.AnalyticsSent().size(), 1u);
}
