#include "foundation/save/InventorySaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>

namespace {

class ItemsInventoryTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    ItemsInventory& bag = *rig.bag;
    SaveData& save = SaveData::current();

    static std::shared_ptr<ItemData> Item(int id) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->name = "item" + std::to_string(id);
        return item;
    }
    int Recorded(int id) const {
        for (const InventorySaveData& r : save.Inventoryitems)
            if (r.IDItem + 1 == id) return r.quantity;
        return 0;
    }
};

TEST_F(ItemsInventoryTest, TheStackLimitIsTestedOnWhatTheStackHeldBefore) {
    bag.MaxQntPerObject = 10;
    auto berry = Item(40);
    ASSERT_TRUE(bag.AddItem(berry, 9, false, false));
    EXPECT_TRUE(bag.AddItem(berry, 5, false, false));
    EXPECT_EQ(bag.GetItemByItemData(berry.get())->Quantity(), 14);
    EXPECT_EQ(Recorded(40), 14);
    EXPECT_FALSE(bag.AddItem(berry, 1, false, false));
    EXPECT_EQ(bag.GetItemByItemData(berry.get())->Quantity(), 14);
    EXPECT_EQ(Recorded(40), 14);
    EXPECT_TRUE(world.log.Contains("No se añadio el item por espacio"));
}

TEST_F(ItemsInventoryTest, AFullBagRefusesNewKindsButGrowsItsStacks) {
    bag.inventorySize = 8;
    std::vector<std::shared_ptr<ItemData>> kinds;
    int filled = 0;
    engine::Subscription f = bag.InventoryFilled.Subscribe([&](ItemsInventory&) { ++filled; });
    for (int id = 1; id <= 8; ++id) {
        kinds.push_back(Item(id + 100));
        ASSERT_TRUE(bag.AddItem(kinds.back(), 1, false, false));
    }
    EXPECT_TRUE(bag.isFullBackpack());
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(bag.AddItem(Item(300), 1, false, false));
    EXPECT_TRUE(bag.AddItem(kinds[3], 2, false, false));
    EXPECT_EQ(bag.Items().size(), 8u);
}

struct KeyItemCase {
    int id;
    int SaveData::*flag;
};

class KeyItems : public ItemsInventoryTest, public ::testing::WithParamInterface<KeyItemCase> {};

TEST_P(KeyItems, TakeNoSlotAndSetTheirFlagEvenInAFullBag) {
    bag.inventorySize = 1;
    ASSERT_TRUE(bag.AddItem(Item(2), 1, false, false));
    int added = 0;
    engine::Subscription a =
        bag.ItemAdded.Subscribe([&](ItemsInventory::Entry, const std::vector<InventorySaveData>&, bool,
                                    ItemsInventory::Entry, bool) { ++added; });
    save.*GetParam().flag = 0;
    EXPECT_TRUE(bag.AddItem(Item(GetParam().id), 1, false, true));
    EXPECT_EQ(save.*GetParam().flag, 1);
    EXPECT_EQ(bag.Items().size(), 1u);
    EXPECT_EQ(Recorded(GetParam().id), 0);
    EXPECT_EQ(added, 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, KeyItems,
                         ::testing::Values(KeyItemCase{5, &SaveData::isNormalGlassOnBag},
                                           KeyItemCase{126, &SaveData::isTicketOnBag},
                                           KeyItemCase{361, &SaveData::isGoldenGlassOnBag},
                                           KeyItemCase{521, &SaveData::isMirrorOnBag}));

TEST_F(ItemsInventoryTest, ConsumingMoreThanHeldTakesNothingFromTheBag) {
    auto stone = Item(7);
    bag.AddItem(stone, 3, false, false);
    EXPECT_FALSE(bag.ConsumeItem(stone, 5, false));
    EXPECT_EQ(bag.GetItemByItemData(stone.get())->Quantity(), 3);
    EXPECT_TRUE(bag.ConsumeItem(stone, 3, false));
    EXPECT_FALSE(bag.ContainsItemData(stone.get()));
    EXPECT_TRUE(save.Inventoryitems.empty());
}

TEST_F(ItemsInventoryTest, ErasingDataLeavesTheSaveAndARebuildRestoresTheBag) {
    bag.itemDatabase.resize(20);
    auto stone = Item(7), wood = Item(12);
    bag.itemDatabase[6] = stone;
    bag.itemDatabase[11] = wood;
    bag.AddItem(stone, 3, false, false);
    bag.AddItem(wood, 4, false, false);
    const std::vector<InventorySaveData> records = save.Inventoryitems;

    bag.ClearIventory();
    EXPECT_TRUE(bag.Items().empty());
    EXPECT_EQ(save.Inventoryitems.size(), 2u);

    bag.SetUpInventory(save.Inventoryitems, false);
    ASSERT_EQ(bag.Items().size(), 2u);
    EXPECT_EQ(bag.Items()[0]->Item(), stone.get());
    EXPECT_EQ(bag.Items()[1]->Quantity(), 4);
    EXPECT_EQ(save.Inventoryitems.size(), records.size());
}

TEST_F(ItemsInventoryTest, RebuildStopsAtTheEntryLimitAndSkipsUnknownIds) {
    bag.inventorySize = 1;
    bag.itemDatabase = {Item(1), Item(2)};
    bag.SetUpInventory({{0, 1}, {99, 1}, {1, 1}}, false);
    EXPECT_EQ(bag.Items().size(), 1u);
    EXPECT_TRUE(world.log.Contains("IDItem 99"));
}

TEST_F(ItemsInventoryTest, BadQuantitiesAreRefusedWithoutTouchingTheSave) {
    auto stone = Item(7);
    bag.AddItem(stone, 2, false, false);
    EXPECT_FALSE(bag.AddItem(stone, -4, false, false));
    EXPECT_FALSE(bag.AddItem(stone, 0, false, false));
    EXPECT_FALSE(bag.ConsumeItem(stone, -3, false));
    EXPECT_FALSE(bag.AddItem(nullptr, 1, false, false));
    EXPECT_EQ(bag.GetItemByItemData(stone.get())->Quantity(), 2);
    EXPECT_EQ(Recorded(7), 2);
}

TEST_F(ItemsInventoryTest, TheFirstAddSelectsTheEntryAndItsLastConsumeClearsTheSelection) {
    auto stone = Item(7);
    bag.AddItem(stone, 1, false, false);
    ASSERT_TRUE(rig.hero->currentSelectedItem);
    EXPECT_EQ(rig.hero->currentSelectedItem->Item(), stone.get());
    bag.ConsumeItem(stone, 1, false);
    EXPECT_FALSE(rig.hero->currentSelectedItem);
}

TEST_F(ItemsInventoryTest, ConsumeWithoutAnEntryStillLowersALeftOverRecord) {
    save.Inventoryitems.push_back({6, 2});
    EXPECT_FALSE(bag.ConsumeItem(Item(7), 1, false));
    EXPECT_EQ(Recorded(7), 1);
}

} // namespace
