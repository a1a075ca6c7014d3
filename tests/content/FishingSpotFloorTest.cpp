#include "content/kit/WorldPieces.h"
#include "foundation/faces/HubWorld.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

// The zones' fishing spots are no tower floors: walking past them on the way to the tower must leave
// the floor in play as it was, or the hub's first visit sets up a floor that has no room.
class FishingSpotFloorTest : public PackRoadTest {};

TEST_F(FishingSpotFloorTest, TheLakeAndTheBeachKeepTheTowersFloorInPlay) {
    const struct {
        const char* scene;
        const char* area;
    } spots[] = {{content::LakeScene, "LakeFishingArea"}, {content::BeachScene, "BeachFishingArea"}};
    for (const int floor : {HubWorld::DefaultRoomSaveIndex, 27}) {
        for (const auto& spot : spots) {
            hub->SetRoomSaveIndex(floor);
            EnterScene(spot.scene, 1.0f);
            ASSERT_NE(world.runtime.Find(spot.area), nullptr) << spot.scene;
            EXPECT_EQ(hub->GetRoomSaveIndex(), floor) << spot.scene;
        }
    }
}

} // namespace
