/*
 * Enters each listed room unsolved by the test and compares the item its reward controller would
 * hand out with the completion item that the content names for the room's floor.
 */
#include "content/kit/TowerWays.h"
#include "content/names/TowerRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "tests/content/PackRoadTest.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <gtest/gtest.h>

namespace {

struct CagedRoom {
    const char* scene;
    // Paired with the scene by hand in the list below; the test does not read it from the room, so
    // a wrong pair compares the reward with another floor's item.
    int floorIndex;
};

class TowerRoomRewardTest : public PackRoadTest, public ::testing::WithParamInterface<CagedRoom> {};

// The floor's statue takes only the floor's completion item: a room that lays out another leaves the
// hero with nothing to free it.
TEST_P(TowerRoomRewardTest, TheCagedRewardIsTheFloorsCompletionItem) {
    const CagedRoom& room = GetParam();
    EnterScene(room.scene, 0.5f);
    // The true argument takes in inactive objects, so the controller is found whatever state the
    // room starts in.
    PuzzleRewardController* reward = world.runtime.FindObjectOfType<PuzzleRewardController>(true);
    ASSERT_NE(reward, nullptr) << room.scene;
    ASSERT_TRUE(reward->itemObject) << room.scene;
    const ItemSource* source = reward->itemObject->GetComponent<ItemSource>();
    ASSERT_NE(source, nullptr) << room.scene;
    ASSERT_NE(source->Item(), nullptr) << room.scene;
    EXPECT_EQ(source->Item()->id, content::FloorCompletionItemId(room.floorIndex)) << room.scene;
}

// A room is checked only if it has a row here.
INSTANTIATE_TEST_SUITE_P(
    Rooms, TowerRoomRewardTest,
    ::testing::Values(CagedRoom{content::LeverPuzzleScene, content::LeverPuzzleRoomIndex},
                      CagedRoom{content::NumberLockPuzzleScene, content::NumberLockPuzzleRoomIndex},
                      CagedRoom{content::BoardHallScene, content::BoardHallRoomIndex},
                      CagedRoom{content::FinalStageScene, content::FinalStageRoomIndex}));

} // namespace
