/*
 * Opens chests that put a reward into the hero's bag, and follows what this does to the bag, the
 * save and the chest's interaction point. Each chest is tied to the save by its ID: starting finds
 * or makes the record, and opening marks it, so the same chest built again begins open. Opening is
 * all or nothing, so a missing required item or a lack of room changes nothing. Most tests step
 * more than half a second after opening before they look for the reward. Collectibles on the map
 * use the same records.
 */
#include "items/chests/ChestGiveItem.h"
#include "engine/core/Object.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/chests/CollectibleOnMap.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testitems::Item;

class ChestGiveItemTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    PlayerController& hero = *rig.hero;
    ItemsInventory& bag = *hero.inventory;
    std::shared_ptr<ItemData> apple = Item(2, "Apple");
    std::shared_ptr<ItemData> key = Item(30, "Old Key");
    // The id alone makes this reward coins, so it is taken from the class and not written out as a
    // number.
    std::shared_ptr<ItemData> coins = Item(ChestGiveItem::CoinsId, "Coins");

    // A chest with its interaction point, started as its scene would start it.
    ChestGiveItem& MakeChest(const std::string& id, std::shared_ptr<ItemData> reward, int quantity) {
        // A second call with the same ID builds another object for the same saved chest, which is
        // how a reloaded scene is imitated.
        engine::Object& root = world.CreateObject("Chest" + id);
        ChestGiveItem& chest = root.AddComponent<ChestGiveItem>();
        chest.ID = id;
        chest.rewardItem = std::move(reward);
        chest.rewardItemQuantity = quantity;
        chest.interactionSourceObject = &root.CreateChild("Point");
        // The chest starts during this frame and looks up its record then, so its fields have to
        // be set before it.
        world.StepFrames(1);
        return chest;
    }

    int Held(const std::shared_ptr<ItemData>& item) {
        const ItemsInventory::Entry entry = bag.GetItemByItemData(item.get());
        return entry ? entry->quantity : 0;
    }
    // Three answers: -1 when the save has no record of the chest, 0 for closed, 1 for opened.
    int Opened(const std::string& id) {
        const ChestSaveData* record = ChestGiveItem::FindRecord(id);
        return record ? record->hasBeenOpened : -1;
    }
    // Ids from 200 up stay clear of the apple and the key, so each filler takes an entry of its
    // own and joins no stack under test.
    void FillBag(int kinds) {
        for (int i = 0; i < kinds; ++i)
            bag.AddItem(Item(200 + i, "Filler" + std::to_string(i)), 1, false, false);
    }
};

TEST_F(ChestGiveItemTest, OpensOnceGivesTheRewardAndIsRemembered) {
    ChestGiveItem& chest = MakeChest("ForestChest", apple, 3);
    EXPECT_EQ(Opened("ForestChest"), 0); // its record is made when the scene starts
    chest.OpenChest();
    // Checked before any time passes: the record is marked at once, so a save made before the
    // reward arrives already counts the chest as opened.
    EXPECT_EQ(Opened("ForestChest"), 1);
    EXPECT_FALSE(chest.interactionSourceObject->ActiveSelf());
    world.StepSeconds(0.6f);
    EXPECT_EQ(Held(apple), 3);
    chest.OpenChest(); // the second press gives nothing
    world.StepSeconds(0.6f);
    EXPECT_EQ(Held(apple), 3);

    // The scene loaded again: the same chest starts open, with no interaction point.
    ChestGiveItem& again = MakeChest("ForestChest", apple, 3);
    EXPECT_TRUE(again.IsOpened());
    EXPECT_FALSE(again.interactionSourceObject->ActiveSelf());
    again.OpenChest();
    world.StepSeconds(0.6f);
    EXPECT_EQ(Held(apple), 3);
    // The second chest used the record of the first and did not add one of its own.
    EXPECT_EQ(SaveData::current().ChestSaveData.size(), 1u);
}

// A reward that cannot go into the bag whole leaves everything as it was: the chest closed and
// unsaved, the required item still in the bag.
TEST_F(ChestGiveItemTest, ARewardThatCannotFitLeavesTheChestClosed) {
    struct Case {
        const char* name;
        int fillerKinds;
        int appleHeld; // a stack of the reward already in the bag
        bool withRequiredItem;
        bool opens;
    };
    // In the second case 14 fillers and the key fill all 15 entries. Spending the key would free
    // one, but room is judged with the key still in the bag, so the chest stays closed. For the
    // stacks, 9 + 3 = 12 passes the limit of 10 while 7 + 3 = 10 just fits.
    const Case cases[] = {
        {"every entry taken", 15, 0, false, false},
        {"every entry taken, with a key to spend", 14, 0, true, false},
        {"the reward's stack would pass the limit", 0, 9, false, false},
        {"the reward's stack has room", 0, 7, false, true},
        {"room for a new stack", 14, 0, false, true},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Clearing the bag leaves its records in the save, so those are cleared separately, or
        // they would pile up from case to case.
        bag.ClearIventory();
        SaveData::current().Inventoryitems.clear();
        bag.MaxQntPerObject = 10;
        FillBag(test.fillerKinds);
        if (test.appleHeld > 0) {
            ASSERT_TRUE(bag.AddItem(apple, test.appleHeld, false, false));
        }
        if (test.withRequiredItem) {
            ASSERT_TRUE(bag.AddItem(key, 1, false, false));
        }
        // A new ID for each case; with a repeated one, a chest would start from the record an
        // earlier case left behind.
        const std::string id = "Chest" + std::to_string(n++);
        ChestGiveItem& chest = MakeChest(id, apple, 3);
        if (test.withRequiredItem) chest.requiredItem = key;
        chest.OpenChest();
        // Also waited out when the chest should stay closed, so that a reward arriving late would
        // be caught.
        world.StepSeconds(0.6f);
        EXPECT_EQ(Opened(id), test.opens ? 1 : 0);
        EXPECT_EQ(chest.interactionSourceObject->ActiveSelf(), !test.opens);
        EXPECT_EQ(Held(apple), test.appleHeld + (test.opens ? 3 : 0));
        if (test.withRequiredItem) {
            EXPECT_EQ(Held(key), test.opens ? 0 : 1);
        }
    }
}

TEST_F(ChestGiveItemTest, TheRequiredItemIsNeededAndExactlyOneIsTaken) {
    ChestGiveItem& chest = MakeChest("LockedChest", apple, 1);
    chest.requiredItem = key;
    // Tried without the key first: the chest has to stay usable, so that coming back with the key
    // still works.
    chest.OpenChest();
    world.StepSeconds(0.6f);
    EXPECT_EQ(Opened("LockedChest"), 0);
    EXPECT_TRUE(chest.interactionSourceObject->ActiveSelf());
    EXPECT_EQ(Held(apple), 0);

    // Two keys, so that taking one can be told from taking the whole stack.
    ASSERT_TRUE(bag.AddItem(key, 2, false, false));
    chest.OpenChest();
    world.StepSeconds(0.6f);
    EXPECT_EQ(Opened("LockedChest"), 1);
    EXPECT_EQ(Held(key), 1);
    EXPECT_EQ(Held(apple), 1);
}

TEST_F(ChestGiveItemTest, CoinsAlwaysFitAndAreCapped) {
    // Every entry is taken, which would turn away any reward that needs a new one. Coins go to the
    // hero's purse and need none.
    FillBag(15);
    // The purse and the save each hold the amount and are set alike. 980 + 50 = 1030 passes the
    // cap, so both must end at 999.
    hero.coins(980);
    SaveData::current().SetCoins(980);
    ChestGiveItem& chest = MakeChest("CoinChest", coins, 50);
    chest.OpenChest();
    world.StepSeconds(1.2f);
    EXPECT_EQ(Opened("CoinChest"), 1);
    EXPECT_EQ(hero.coins(), 999);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999);
}

TEST_F(ChestGiveItemTest, TheFirstRecordOfTheIdDecides) {
    // The two records disagree. The first says closed, so the chest can still be opened, and
    // opening marks both, which leaves them in agreement whichever is read later.
    SaveData::current().ChestSaveData = {{"Twice", 0, 0}, {"Twice", 1, 0}};
    ChestGiveItem& chest = MakeChest("Twice", apple, 1);
    EXPECT_FALSE(chest.IsOpened());
    chest.OpenChest();
    for (const ChestSaveData& record : SaveData::current().ChestSaveData)
        EXPECT_EQ(record.hasBeenOpened, 1);
}

TEST_F(ChestGiveItemTest, ACollectibleStaysGoneOnceCollected) {
    struct Case {
        const char* name;
        int savedOpened; // -1: no record yet
        bool shown;
    };
    const Case cases[] = {{"no record", -1, true}, {"not collected", 0, true}, {"collected", 1, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one id, so the record of the last case has to go before this one sets
        // its own.
        SaveData::current().ChestSaveData.clear();
        // With -1 nothing is added, and the collectible meets a save that does not know it.
        if (test.savedOpened >= 0)
            SaveData::current().ChestSaveData.push_back({"Feather", test.savedOpened, 0});
        engine::Object& root = world.CreateObject("Collectible");
        CollectibleOnMap& collectible = root.AddComponent<CollectibleOnMap>();
        collectible.id = "Feather";
        engine::Object& item = root.CreateChild("Feather");
        collectible.itemToCollect = &item;
        world.StepFrames(1);
        EXPECT_EQ(item.ActiveSelf(), test.shown);
        EXPECT_EQ(collectible.isOpened, !test.shown);
        // Holds in the first case too, so a collectible without a record gets one when it starts.
        ASSERT_NE(ChestGiveItem::FindRecord("Feather"), nullptr);
        // Also called where the item was already collected, so collecting again must leave the
        // record at 1.
        collectible.ItemCollected();
        EXPECT_EQ(ChestGiveItem::FindRecord("Feather")->hasBeenOpened, 1);
        // Removes this collectible, with a frame for the removal, so that the next case runs with
        // only its own.
        world.runtime.Destroy(root);
        world.StepFrames(1);
    }
}

} // namespace
