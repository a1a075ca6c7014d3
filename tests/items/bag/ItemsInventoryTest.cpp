/*
 * Runs the bag against a hub, a hero and the current save, and checks that the bag's entries and
 * the save's records agree after adds, consumes and rebuilds. The fixture builds the item
 * database, hands it to the hub, and counts an item on both sides. Table-driven suites set the
 * limits first, then bring the bag to a starting state, make one call and compare. Adds and
 * consumes change the save along with the bag, while clearing or rebuilding the bag must leave the
 * save as it was. Records name an item by its id minus one, so id 7 is stored as IDItem 6.
 */
#include "items/bag/ItemsInventory.h"
#include "foundation/core/GameController.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/PlayerController.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Searched for in the log as it stands, so a change to the bag's message has to be repeated here
// or the refusal cases fail.
constexpr const char* RefusedLine = "No se añadio el item por espacio";

// The hub with a database of ids 1 to 40 (id 4 a gap) and the hero's bag.
class ItemsInventoryTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HubRig rig{world};
    // Refers into the rig, and the rig is built on the world. Members are initialised in the order
    // they are declared, so these three lines cannot be reordered.
    ItemsInventory& bag = *rig.hero->inventory;
    std::shared_ptr<ItemDataSaveController> database = std::make_shared<ItemDataSaveController>();

    ItemsInventoryTest() {
        // Id n stands at index n - 1, so id 7 is Items[6]. The placeholder for id 4 fills index 3
        // and keeps the later ids in place.
        for (int id = 1; id <= 40; ++id)
            database->Items.push_back(id == 4 ? ItemDataSaveController::MakePlaceholder(id) : MakeItem(id));
        // The hub shares this database rather than a copy, so a test that rearranges it changes
        // what the bag looks items up in.
        rig.hub->Items = database;
    }
    // Each call makes a new definition: two results with the same id are still different pointers,
    // which matters wherever items are compared by address.
    static std::shared_ptr<ItemData> MakeItem(int id) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->name = "item" + std::to_string(id);
        return item;
    }
    // Ids past the database, such as 126 or 361, get a definition made on the spot, so two calls
    // for such an id do not return the same pointer.
    std::shared_ptr<ItemData> Item(int id) const {
        if (std::shared_ptr<ItemData> known = database->FindById(id)) return known;
        return MakeItem(id);
    }
    static SaveData& Save() { return SaveData::current(); }
    // What the save holds of the item, over all its records.
    static int Recorded(int id) {
        // Sums instead of stopping at the first match, because one item may have several records:
        // {6, 8} and {6, 5} give 13 for id 7.
        int total = 0;
        for (const InventorySaveData& record : Save().Inventoryitems)
            if (record.IDItem + 1 == id) total += record.quantity;
        return total;
    }
    int Held(int id) const {
        const ItemsInventory::Entry entry = bag.GetItemById(id);
        return entry ? entry->quantity : 0;
    }
};

// What a case starts from, the one call it makes, and what the bag and the save hold after it.
struct BagCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only characters GoogleTest accepts in a name.
    const char* name;
    int stackLimit;
    int entryLimit;
    std::vector<std::pair<int, int>> stacks;      // (id, quantity), added before the call
    std::vector<std::pair<int, int>> recordsOnly; // (id, quantity) in the save with no entry
    // True makes the call a ConsumeItem, false an AddItem.
    bool consume;
    int id;
    int quantity;
    bool accepted;
    int held;     // the bag's stack of the id after the call (0: no entry)
    int recorded; // the save's records of the id after the call
    // Whether the log must hold the no-space line. False is checked too: the line must then be
    // absent.
    bool refusedLine;
};

class BagAddAndConsume : public ItemsInventoryTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(BagAddAndConsume, TheBagAndItsSaveRecordAgree) {
    const BagCase& c = GetParam();
    // The limits come before the starting stacks, because those are added through AddItem and have
    // to fit under the same limits.
    bag.MaxQntPerObject = c.stackLimit;
    bag.inventorySize = c.entryLimit;
    for (const auto& [id, quantity] : c.stacks)
        ASSERT_TRUE(bag.AddItem(Item(id), quantity, false, false));
    // Written straight into the save, so the bag has no entry for them. The id becomes an IDItem
    // by taking one off.
    for (const auto& [id, quantity] : c.recordsOnly)
        Save().Inventoryitems.push_back({id - 1, quantity});
    // Counted after the setup and before the call, so the comparison below sees only what the
    // tested call did. The log is cleared at the same point for the same reason.
    const std::size_t entries = bag.Items().size();
    world.log.Clear();

    const bool result = c.consume ? bag.ConsumeItem(Item(c.id), c.quantity, false)
                                  : bag.AddItem(Item(c.id), c.quantity, false, false);
    EXPECT_EQ(result, c.accepted);
    EXPECT_EQ(Held(c.id), c.held);
    EXPECT_EQ(Recorded(c.id), c.recorded);
    EXPECT_EQ(world.log.Contains(RefusedLine), c.refusedLine);
    // The held and recorded counts cover only the item asked for; the entry count also shows an
    // entry added or dropped for another item.
    if (!c.accepted) {
        EXPECT_EQ(bag.Items().size(), entries) << "a refusal changes no entry";
    }
}

// Ids 10 to 17, one of each, fill a bag of eight entries exactly. Id 30 is then a ninth kind,
// while id 13 already has a stack to grow.
std::vector<std::pair<int, int>> EightKinds() {
    std::vector<std::pair<int, int>> kinds;
    for (int id = 10; id < 18; ++id)
        kinds.push_back({id, 1});
    return kinds;
}

// An add is taken whole or not at all: 9 + 5 = 14 passes the limit of 10, so the stack stays at 9
// and is not topped up. The limit itself is allowed, as 9 + 1 = 10 shows. Only a lack of room
// writes the refusal line; amounts of zero or less and consumes of more than is held are refused
// without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagAddAndConsume,
    ::testing::Values(
        BagCase{"NinePlusFiveWouldPassTheLimit", 10, 15, {{7, 9}}, {}, false, 7, 5, false, 9, 9, true},
        BagCase{"NinePlusOneReachesTheLimit", 10, 15, {{7, 9}}, {}, false, 7, 1, true, 10, 10, false},
        BagCase{"AFullStackTakesNoMore", 10, 15, {{7, 10}}, {}, false, 7, 1, false, 10, 10, true},
        BagCase{"ANewStackOverTheLimit", 10, 15, {}, {}, false, 7, 11, false, 0, 0, true},
        BagCase{"ANinthKindInEightEntries", 10, 8, EightKinds(), {}, false, 30, 1, false, 0, 0, true},
        BagCase{"OneOfTheEightKindsGrows", 10, 8, EightKinds(), {}, false, 13, 2, true, 3, 3, false},
        BagCase{"FiveOfThreeIsRefused", 10, 15, {{7, 3}}, {}, true, 7, 5, false, 3, 3, false},
        BagCase{"TwoOfThree", 10, 15, {{7, 3}}, {}, true, 7, 2, true, 1, 1, false},
        BagCase{"AllOfAStackTakesItsRecord", 10, 15, {{7, 3}}, {}, true, 7, 3, true, 0, 0, false},
        BagCase{"NoEntryLeavesALeftOverRecord", 10, 15, {}, {{7, 2}}, true, 7, 1, false, 0, 2, false},
        BagCase{"ANegativeAdd", 10, 15, {{7, 2}}, {}, false, 7, -4, false, 2, 2, false},
        BagCase{"AnEmptyAdd", 10, 15, {{7, 2}}, {}, false, 7, 0, false, 2, 2, false},
        BagCase{"ANegativeConsume", 10, 15, {{7, 2}}, {}, true, 7, -3, false, 2, 2, false}),
    [](const ::testing::TestParamInfo<BagCase>& info) { return std::string(info.param.name); });

struct KeyItemCase {
    int id;
    // A pointer to a member, so that one test body can reset and read whichever save field belongs
    // to the item.
    int SaveData::*flag;
};

class KeyItems : public ItemsInventoryTest, public ::testing::WithParamInterface<KeyItemCase> {};

TEST_P(KeyItems, TakeNoSlotAndSetTheirFlagEvenInAFullBag) {
    // One entry is the whole bag and the next line takes it, so an item that needed an entry would
    // be refused.
    bag.inventorySize = 1;
    ASSERT_TRUE(bag.AddItem(Item(2), 1, false, false));
    ASSERT_TRUE(bag.isFullBackpack());
    int added = 0;
    // Subscribed after the filler item went in, so that add is not counted and the number must
    // still be zero at the end.
    engine::Subscription a =
        bag.ItemAdded.Subscribe([&](ItemsInventory::Entry, const std::vector<InventorySaveData>&, bool,
                                    ItemsInventory::Entry, bool) { ++added; });
    // Reset first, so the 1 read after the add can only come from that add.
    Save().*GetParam().flag = 0;
    EXPECT_TRUE(bag.AddItem(Item(GetParam().id), 1, false, true));
    EXPECT_EQ(Save().*GetParam().flag, 1);
    EXPECT_EQ(bag.Items().size(), 1u);
    EXPECT_FALSE(bag.ContainItemId(GetParam().id));
    EXPECT_EQ(Recorded(GetParam().id), 0);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(world.log.Contains(RefusedLine));
}

INSTANTIATE_TEST_SUITE_P(Ids, KeyItems,
                         ::testing::Values(KeyItemCase{5, &SaveData::isNormalGlassOnBag},
                                           KeyItemCase{126, &SaveData::isTicketOnBag},
                                           KeyItemCase{361, &SaveData::isGoldenGlassOnBag},
                                           KeyItemCase{521, &SaveData::isMirrorOnBag}));

TEST_F(ItemsInventoryTest, ARebuildTakesItemsByIdAndSkipsWhatTheDatabaseLacks) {
    const std::vector<InventorySaveData> records = {
        {2, 3},   // id 3
        {99, 1},  // past the database
        {-1, 1},  // before it
        {3, 6},   // id 4, a gap
        {2, 4},   // id 3 again: joins the first stack
        {8, 2},   // id 9
        {125, 1}, // the ticket is a flag, never a stack
    };
    Save().Inventoryitems = records;
    bag.SetUpInventory(Save().Inventoryitems, false);

    ASSERT_EQ(bag.Items().size(), 2u) << "one entry per item, and nothing for unknown ids";
    // Compares addresses: the entry has to refer to the database's own definition, not to another
    // one with the same id.
    EXPECT_EQ(bag.Items()[0]->Item(), database->FindById(3).get());
    // 3 from the first record and 4 from the fifth. The joined entry keeps the place of the first
    // one, ahead of id 9.
    EXPECT_EQ(bag.Items()[0]->quantity, 7);
    EXPECT_EQ(bag.Items()[1]->Item(), database->FindById(9).get());
    // The messages name the raw IDItem, not the id. The semicolon in the third search keeps it
    // from matching a longer number that begins with 3.
    EXPECT_TRUE(world.log.Contains("IDItem 99"));
    EXPECT_TRUE(world.log.Contains("IDItem -1"));
    EXPECT_TRUE(world.log.Contains("IDItem 3;"));
    ASSERT_EQ(Save().Inventoryitems.size(), records.size()) << "the save keeps every record it had";
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(Save().Inventoryitems[i].IDItem, records[i].IDItem);
        EXPECT_EQ(Save().Inventoryitems[i].quantity, records[i].quantity);
    }
}

TEST_F(ItemsInventoryTest, AMisplacedDatabaseEntryStillLoadsAsItsOwnItem) {
    // Entry 2 holds id 5 and id 3 stands at entry 4: place would give the wrong item.
    std::swap(database->Items[2], database->Items[4]);
    // CheckIds objects to the order, yet the rebuild below must still work, since it may not rely
    // on an entry's place.
    EXPECT_FALSE(database->CheckIds());
    Save().Inventoryitems = {{2, 1}};
    bag.SetUpInventory(Save().Inventoryitems, false);
    ASSERT_EQ(bag.Items().size(), 1u);
    EXPECT_EQ(bag.Items()[0]->Item()->id, 3);
}

struct RebuildCase {
    const char* name;
    int stackLimit;
    int entryLimit;
    // Named by IDItem, one below the ids used in the expected entries: {6, 2} here is two of id 7
    // there.
    std::vector<InventorySaveData> records;
    std::vector<std::pair<int, int>> entries; // (id, quantity) after the rebuild, in order
};

class Rebuilds : public ItemsInventoryTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuilds, FollowTheLimitsAndLeaveTheSaveAsItWas) {
    const RebuildCase& c = GetParam();
    bag.MaxQntPerObject = c.stackLimit;
    bag.inventorySize = c.entryLimit;
    Save().Inventoryitems = c.records;
    int changed = 0, added = 0;
    engine::Subscription ch = bag.InventoryChanged.Subscribe([&](ItemsInventory&) { ++changed; });
    // A rebuild announces itself once as a whole: the entry argument is empty and the list carries
    // every saved record, including those that built no entry.
    engine::Subscription ad =
        bag.ItemAdded.Subscribe([&](ItemsInventory::Entry entry, const std::vector<InventorySaveData>& list,
                                    bool, ItemsInventory::Entry, bool) {
            ++added;
            EXPECT_FALSE(entry);
            EXPECT_EQ(list.size(), c.records.size());
        });
    bag.SetUpInventory(Save().Inventoryitems, false);

    ASSERT_EQ(bag.Items().size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(bag.Items()[i]->Item()->id, c.entries[i].first);
        EXPECT_EQ(bag.Items()[i]->quantity, c.entries[i].second);
    }
    EXPECT_EQ(Save().Inventoryitems.size(), c.records.size());
    // Only a lower bound, so the bag is free to report more changes than it ends up with entries.
    EXPECT_GE(changed, static_cast<int>(c.entries.size()));
    EXPECT_EQ(added, 1);
}

// Unlike an add, a rebuild fills a stack as far as it goes: 8 + 5 under a limit of 10 gives 10,
// not 8. With room for two entries, the first two of three items win. With room for one, id 2 is
// left out, but the later record of id 1 still joins its stack and makes 1 + 2 = 3. Records of
// zero or less build nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rebuilds,
    ::testing::Values(
        RebuildCase{"DuplicatesJoin", 99, 15, {{6, 2}, {11, 1}, {6, 3}}, {{7, 5}, {12, 1}}},
        RebuildCase{"DuplicatesJoinUpToTheStackLimit", 10, 15, {{6, 8}, {6, 5}}, {{7, 10}}},
        RebuildCase{"ARecordOverTheStackLimit", 10, 15, {{6, 14}}, {{7, 10}}},
        RebuildCase{"RecordsPastTheEntryLimit", 99, 2, {{0, 1}, {1, 1}, {2, 1}}, {{1, 1}, {2, 1}}},
        RebuildCase{"ADuplicatePastTheEntryLimitStillJoins", 99, 1, {{0, 1}, {1, 1}, {0, 2}}, {{1, 3}}},
        RebuildCase{"AnEmptyOrNegativeRecord", 99, 15, {{0, 0}, {1, -2}, {2, 1}}, {{3, 1}}}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.name); });

TEST_F(ItemsInventoryTest, WhatAStackCouldNotHoldOnLoadStaysInTheSaveWhenTheStackIsUsedUp) {
    bag.MaxQntPerObject = 10;
    Save().Inventoryitems = {{6, 8}, {6, 5}};
    bag.SetUpInventory(Save().Inventoryitems, false);
    ASSERT_EQ(Held(7), 10);
    // The records hold 8 + 5 = 13 and the stack only 10. Consuming 10 must take 10 off the records
    // rather than erase them all, which leaves 3 in a single record.
    EXPECT_TRUE(bag.ConsumeItem(Item(7), 10, false));
    EXPECT_EQ(Held(7), 0);
    EXPECT_EQ(Recorded(7), 3) << "the three the stack could not hold are still saved";
    ASSERT_EQ(Save().Inventoryitems.size(), 1u);
}

TEST_F(ItemsInventoryTest, ErasingDataLeavesTheSaveAndARebuildRestoresTheBag) {
    bag.AddItem(Item(7), 3, false, false);
    bag.AddItem(Item(12), 4, false, false);
    const std::vector<InventorySaveData> records = Save().Inventoryitems;

    // Clears the entries only. If it emptied the records as well, the rebuild below would have
    // nothing to start from.
    bag.ClearIventory();
    EXPECT_TRUE(bag.Items().empty());
    EXPECT_EQ(Save().Inventoryitems.size(), 2u);

    bag.SetUpInventory(Save().Inventoryitems, false);
    ASSERT_EQ(bag.Items().size(), 2u);
    EXPECT_EQ(bag.Items()[0]->Item(), Item(7).get());
    EXPECT_EQ(bag.Items()[1]->Quantity(), 4);
    EXPECT_EQ(Save().Inventoryitems.size(), records.size());
}

TEST_F(ItemsInventoryTest, ARebuildWithoutADatabaseBuildsNothingAndSaysSo) {
    // No id can be resolved without the database, so the bag stays empty. The record has to
    // survive, or one load without a database would cost the player his items.
    rig.hub->Items.reset();
    Save().Inventoryitems = {{0, 1}};
    bag.SetUpInventory(Save().Inventoryitems, false);
    EXPECT_TRUE(bag.Items().empty());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "no item database"));
    EXPECT_EQ(Save().Inventoryitems.size(), 1u);
}

TEST_F(ItemsInventoryTest, TreasuresAreRegisteredOnEveryAdd) {
    auto collection = std::make_shared<CaptureFishesData>();
    const std::shared_ptr<ItemData> crown = MakeItem(434);
    collection->fisesData = {crown};
    FishesController& treasures = rig.CreateObject("Treasures").AddComponent<FishesController>();
    treasures.type = Enums::JournalSaveDataTypes::Treasures;
    treasures.fishesData = collection;
    rig.hub->treasuresController = engine::Ref<FishesController>(&treasures);
    // Lets a frame pass with the controller and its data in place before the first add.
    world.StepFrames(1);

    ASSERT_TRUE(bag.AddItem(crown, 1, false, false));
    ASSERT_EQ(Save().TreasuresSaveData.size(), 1u);
    EXPECT_EQ(Save().TreasuresSaveData[0].traped, 1);
    // Set back by hand: the second add goes onto an existing stack, so a 1 here shows that
    // registering does not depend on a new entry.
    Save().TreasuresSaveData[0].traped = 0;
    ASSERT_TRUE(bag.AddItem(crown, 1, false, false));
    EXPECT_EQ(Save().TreasuresSaveData[0].traped, 1) << "the second add registers it again";
}

TEST_F(ItemsInventoryTest, CanAddItemAnswersAsAddItemDoes) {
    bag.MaxQntPerObject = 10;
    bag.inventorySize = 2;
    bag.AddItem(Item(7), 9, false, false);
    bag.AddItem(Item(8), 1, false, false);
    // The order matters, because every accepted add changes what the next ask meets. Id 7 goes
    // from 9 to 10, so the following 2 no longer fit; id 8 goes from 1 to 10; id 9 finds both
    // entries taken. The last two ask for nothing, one of them for an item that takes no slot, and
    // there the two answers only have to agree.
    const struct {
        int id;
        int quantity;
    } asks[] = {{7, 1}, {7, 2}, {8, 9}, {9, 1}, {5, 0}, {7, 0}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(std::to_string(ask.id) + " x " + std::to_string(ask.quantity));
        // Asked before the add, since the add itself may use up the room in question.
        const bool predicted = bag.CanAddItem(*Item(ask.id), ask.quantity);
        EXPECT_EQ(bag.AddItem(Item(ask.id), ask.quantity, false, false), predicted);
    }
}

TEST_F(ItemsInventoryTest, TheFirstAddSelectsTheEntryAndItsLastConsumeClearsTheSelection) {
    bag.AddItem(Item(7), 1, false, false);
    ASSERT_TRUE(rig.hero->currentSelectedItem);
    EXPECT_EQ(rig.hero->currentSelectedItem->Item(), Item(7).get());
    // The stack holds one, so this consume removes the entry. A selection left behind would let
    // the hero go on using something he no longer carries.
    bag.ConsumeItem(Item(7), 1, false);
    EXPECT_FALSE(rig.hero->currentSelectedItem);
}

TEST_F(ItemsInventoryTest, ItemsAreFoundByDefinitionIdAndExactName) {
    bag.AddItem(Item(7), 1, false, false);
    // Tells the lookups apart: ContainsItemData goes by the address of the definition,
    // ContainItemId by the number, and ContainsItemName by the exact text, upper and lower case
    // included.
    const std::shared_ptr<ItemData> twin = MakeItem(7); // the same id, another definition
    EXPECT_TRUE(bag.ContainsItemData(Item(7).get()));
    EXPECT_FALSE(bag.ContainsItemData(twin.get()));
    EXPECT_TRUE(bag.ContainItemId(7));
    EXPECT_TRUE(bag.ContainsItemName("item7"));
    EXPECT_FALSE(bag.ContainsItemName("Item7"));
}

} // namespace
