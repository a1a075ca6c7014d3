/*
 * Follows the hub's floor-change notice into the save data and the analytics. The keeper listens
 * to the hub, adds a floor it has not seen to TowerRoomsData and sends an event that ends in the
 * floor's number. The tests raise the notice by hand, so no real floor change has to run.
 */
#include "tower/hub/DiscoveredRoomController.h"
#include "tests/tower/TowerRig.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/TowerHubController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The hub scene's visited-floors keeper over a tower without floor 15, following the hub.
class DiscoveredRoomControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerHubController* towerHub = nullptr;
    DiscoveredRoomController* discovered = nullptr;
    // Declared after the two pointers that its callback fills: in the other order their nullptr
    // initialisers would run later and wipe them. It also has to follow world, which it is built
    // on.
    TowerRig rig{world, [this](TowerRig& r) {
                     towerHub = &r.CreateObject("TowerHub").AddComponent<TowerHubController>();
                     auto tower = std::make_shared<TowerData>();
                     tower->Rooms.erase(tower->Rooms.begin() + 1);
                     discovered = &r.CreateObject("Discovered").AddComponent<DiscoveredRoomController>();
                     discovered->towerController = engine::Ref<TowerHubController>(towerHub);
                     discovered->floorsData = tower;
                 }};

    // A floor change as the hub makes it: the set-up's notice and the one at the end of the change.
    void ChangeFloorTo(int floor) {
        // The index is set first because the notice carries no argument: a listener has to look up
        // the new floor itself.
        rig.hub->RoomSaveIndex = floor;
        towerHub->OnChangedHUBIndex.Invoke();
        towerHub->OnChangedHUBIndex.Invoke();
    }
    const std::vector<TowerDiscoveredFloorsSaveData>& Seen() const {
        return SaveData::current().TowerRoomsData;
    }
};

} // namespace

TEST_F(DiscoveredRoomControllerTest, TheHubsDoubleNoticeRecordsAndReportsAFloorOnce) {
    ChangeFloorTo(14);
    ChangeFloorTo(16);
    ChangeFloorTo(14);
    ASSERT_EQ(Seen().size(), 2u);
    EXPECT_EQ(Seen()[0].roomID, 14);
    EXPECT_EQ(Seen()[1].roomID, 16);
    // With 15 gone, floor 14 is position 0 and floor 16 is position 1. The third change, back to
    // 14, adds no event.
    EXPECT_EQ(rig.AnalyticsSent(),
              (std::vector<std::string>{"custom_custom_enterPuzzleRoom0", "custom_custom_enterPuzzleRoom1"}));
}

TEST_F(DiscoveredRoomControllerTest, AFloorMissingFromTheTowerIsReportedByItsIndex) {
    ChangeFloorTo(15);
    EXPECT_EQ(rig.AnalyticsSent(), (std::vector<std::string>{"custom_custom_enterPuzzleRoom15"}));
}

TEST_F(DiscoveredRoomControllerTest, AFloorSeenInAnEarlierSessionIsNotReportedAgain) {
    TowerDiscoveredFloorsSaveData old;
    old.roomID = 20;
    old.roomCompleted = 1; // written by the developer tools; nothing reads it
    // The record is in the save before the change, as if loaded from disk, so the keeper must look
    // there and not just at what it saw itself.
    SaveData::current().TowerRoomsData.push_back(old);
    ChangeFloorTo(20);
    EXPECT_EQ(Seen().size(), 1u);
    EXPECT_TRUE(rig.AnalyticsSent().empty());
}

TEST_F(DiscoveredRoomControllerTest, ADestroyedKeeperHearsNoMoreFloorChanges) {
    engine::Destroy(discovered->GetObject());
    // The frame lets the destruction be carried out; the hub lives on and still raises its notice.
    world.StepFrames(1);
    ChangeFloorTo(18);
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(rig.AnalyticsSent().empty());
}
