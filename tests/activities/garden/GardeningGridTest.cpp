#include "activities/garden/GardeningGrid.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "activities/photo/PhotoAlbum.h"
#include "tests/support/GardenRig.h"
#include <gtest/gtest.h>

namespace {

TEST(GardeningGridTest, StandingInThePlotLendsBothToolsAndLeavingTakesThemAway) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    garden.hero->DisableShovel();
    garden.hero->DisableWatering();
    garden.hero->inGardeningArea = false;
    world.StepFrames(1);

    garden.grid->OnTriggerStay2D(*garden.collider);
    EXPECT_TRUE(garden.shovel->Enabled());
    EXPECT_TRUE(garden.can->Enabled());
    EXPECT_TRUE(garden.hero->inGardeningArea);
    EXPECT_EQ(garden.shovel->gardeningGrid.Get(), garden.grid);
    EXPECT_EQ(garden.can->gardeningGrid.Get(), garden.grid);
    EXPECT_TRUE(garden.shovel->ShovelObject);

    garden.object->transform.SetPosition({1.5f, 0.0f, 0.0f}); // facing right: the cursor looks at x = 2.08
    world.StepFrames(1);
    EXPECT_EQ(garden.grid->currentSelectedSpot.Get(), garden.spots[1]);
    EXPECT_TRUE(garden.grid->selectSpotOnTopOrBelow);

    garden.grid->OnTriggerExit2D(*garden.collider);
    world.StepFrames(1);
    EXPECT_FALSE(garden.shovel->Enabled());
    EXPECT_FALSE(garden.can->Enabled());
    EXPECT_FALSE(garden.hero->inGardeningArea);
    EXPECT_FALSE(garden.shovel->gardeningGrid);
    EXPECT_FALSE(garden.shovel->ShovelObject) << "the shovel leaves the hand with the plot";
}

TEST(GardeningGridTest, ATreasureSpotLendsTheShovelOnlyUntilItIsUsed) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    garden.hero->DisableShovel();
    engine::Object& place = world.CreateObject("Treasure");
    place.transform.SetPosition({4.0f, 2.0f, 0.0f});
    TreasureHuntSpot& treasure = place.AddComponent<TreasureHuntSpot>();
    treasure.OnTriggerEnter2D(*garden.collider);
    EXPECT_TRUE(garden.shovel->Enabled());
    EXPECT_EQ(garden.shovel->treasureSpot.Get(), &treasure);
    EXPECT_TRUE(garden.hero->inTreasureArea);
    EXPECT_FLOAT_EQ(garden.hero->posTreasureArea.x, 4.0f);
    treasure.OnTriggerExit2D(*garden.collider);
    EXPECT_FALSE(garden.shovel->Enabled());
    EXPECT_FALSE(garden.shovel->treasureSpot);
    EXPECT_FALSE(garden.hero->inTreasureArea);
    treasure.used = true;
    treasure.OnTriggerEnter2D(*garden.collider);
    EXPECT_FALSE(garden.shovel->Enabled()) << "a dug-out spot lends nothing";
}

TEST(PhotoAlbumTest, SlotsFillInOrderAndAFullAlbumTakesNoMore) {
    PhotoAlbum album;
    for (int slot = 0; slot < album.MaxSlotCount(); ++slot)
        EXPECT_EQ(album.StorePhoto(), slot);
    EXPECT_EQ(album.StorePhoto(), -1);
    album.ClearSlot(2);
    album.ClearSlot(7); // outside the album: nothing
    EXPECT_EQ(album.SlotCountInUse(), 4);
    EXPECT_EQ(album.StorePhoto(), 2);
}

} // namespace
