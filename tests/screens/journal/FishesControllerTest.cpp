/*
 * Checks how a registry keeps the catalogue's items, their records in the save and the catalogue's
 * Fishes entries in step. A registry builds or completes its save list in the first frame after it
 * is created, so a test that needs an older save fills it before calling Registry. TrapFish and
 * RegisterFish then change the record with the item's id, and a finished collection is named in
 * JournalSectionsCompleted.
 */
#include "screens/journal/FishesController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "screens/journal/CaptureFishesData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Makes an item with nothing but an id. Two calls with one id give separate objects, which lets
// the tests show that items are matched by id and not by pointer.
std::shared_ptr<ItemData> Item(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    return item;
}

class FishesControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        // Ids 10, 11 and 12 sit at indexes 0, 1 and 2, and the Fishes entries follow this order
        // even where the save list does not.
        catalogue->fisesData = {Item(10), Item(11), Item(12)};
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Type and catalogue are set before the frame step because the start that runs in it uses
    // both: the type picks the save list and the catalogue fills it.
    FishesController& Registry(Enums::JournalSaveDataTypes type) {
        world.runtime.BeginBuild(&world.TestScene());
        FishesController& registry = world.CreateObject("Registry").AddComponent<FishesController>();
        registry.type = type;
        registry.fishesData = catalogue;
        world.runtime.EndBuild();
        world.StepFrames(1); // its start builds the save list
        return registry;
    }

    TestWorld world;
    // The first fish is announced on this hub through newFishFished. It must be declared after
    // world, which its initializer uses.
    GameController& hub = world.Spawn<GameController>();
    std::shared_ptr<CaptureFishesData> catalogue = std::make_shared<CaptureFishesData>();
};

TEST_F(FishesControllerTest, EachTypeFillsItsOwnSaveListOnce) {
    const struct {
        Enums::JournalSaveDataTypes type;
        // A pointer to member names the list each type should fill, so one loop can check all
        // three.
        std::vector<FishStatusSaveData> SaveData::*list;
    } cases[] = {
        {Enums::JournalSaveDataTypes::Fishes, &SaveData::FishesSaveData},
        {Enums::JournalSaveDataTypes::Flowers, &SaveData::FlowersJournalSaveData},
        {Enums::JournalSaveDataTypes::Treasures, &SaveData::TreasuresSaveData},
    };
    for (const auto& entry : cases) {
        SaveData::current(nullptr);
        FishesController& registry = Registry(entry.type);
        std::vector<FishStatusSaveData>& records = SaveData::current().*entry.list;
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[2].ID, 12);
        // Changed by hand so that a refill would be noticed: it would lose this 1, and entry 1
        // would come up as not caught.
        records[1].traped = 1;
        registry.InitialSetup2(); // a filled list is read, not refilled
        ASSERT_EQ(records.size(), 3u);
        EXPECT_TRUE(catalogue->Fishes[1].cachet);
        EXPECT_FALSE(catalogue->Fishes[0].cachet);
    }
}

TEST_F(FishesControllerTest, AnUnknownTypeOrMissingCatalogueIsReported) {
    // The value 7 stands for none of the three types with a list. The catch that follows must
    // leave the fish list empty and not fall back to it.
    FishesController& registry = Registry(static_cast<Enums::JournalSaveDataTypes>(7));
    EXPECT_TRUE(world.log.Contains("Data for Registry is null"));
    registry.TrapFish(catalogue->fisesData[0]);
    EXPECT_TRUE(SaveData::current().FishesSaveData.empty());
}

TEST_F(FishesControllerTest, ACatchIsRecordedOnceAndTheLastCompletesTheSection) {
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Treasures);
    // If id 99 counted, it would make three catches together with 10 and 11, and the section would
    // be complete too early.
    registry.TrapFish(Item(99)); // not in the catalogue
    registry.TrapFish(catalogue->fisesData[0]);
    registry.TrapFish(Item(11)); // the same item by id
    std::vector<FishStatusSaveData>& records = SaveData::current().TreasuresSaveData;
    EXPECT_EQ(records[0].traped, 1);
    EXPECT_EQ(records[1].traped, 1);
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty());
    registry.TrapFish(catalogue->fisesData[2]);
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Treasures");
}

TEST_F(FishesControllerTest, TheFirstFlowerIsAnnounced) {
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Flowers);
    // The catch is the item at index 1, so being first depends on what was caught before and not
    // on the place in the catalogue.
    registry.TrapFish(catalogue->fisesData[1]);
    EXPECT_EQ(SaveData::current().firstFlowerRegistered, 1);
    EXPECT_EQ(SaveData::current().firstFishRegistered, 0);
}

// A save from another catalogue: its records are in another order and one is missing. Each catch
// marks its own item's record, and the missing item gets a record of its own.
TEST_F(FishesControllerTest, ASaveFromAnotherCatalogueMarksTheRightRecords) {
    // The first number of a record is the item's id and the second its caught flag, so here only
    // item 10 is caught.
    SaveData::current().FishesSaveData = {{12, 0, 0}, {10, 1, 0}};
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Fishes);
    // The list now runs 12, 10, 11 against the catalogue's 10, 11, 12. Fishes[0] therefore belongs
    // to records[1], Fishes[1] to records[2] and Fishes[2] to records[0], and one index used for
    // both would mark the wrong item.
    std::vector<FishStatusSaveData>& records = SaveData::current().FishesSaveData;
    ASSERT_EQ(records.size(), 3u) << "the missing catalogue item is appended on load";
    EXPECT_EQ(records[2].ID, 11);
    ASSERT_EQ(catalogue->Fishes.size(), 3u);
    EXPECT_TRUE(catalogue->Fishes[0].cachet) << "item 10, caught in the save";
    EXPECT_FALSE(catalogue->Fishes[2].cachet);

    registry.TrapFish(catalogue->fisesData[1]); // item 11, the appended record
    EXPECT_EQ(records[2].traped, 1);
    EXPECT_EQ(records[0].traped, 0) << "item 12 stays uncaught";
    EXPECT_TRUE(catalogue->Fishes[1].cachet);
    // The announcement comes although the save already holds a caught item 10, so it does not
    // depend on a list without catches.
    EXPECT_TRUE(hub.newFishFished) << "the first fish is announced to the fishing area";
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty());

    registry.TrapFish(catalogue->fisesData[2]); // item 12, first in the list
    EXPECT_EQ(records[0].traped, 1);
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Fishes");
}

// Completion counts the catalogue's items: a stale record of an item no longer in the catalogue
// neither completes the collection nor keeps it from completing.
TEST_F(FishesControllerTest, CompletionCountsTheCatalogueNotTheList) {
    SaveData::current().TreasuresSaveData = {{99, 0, 0}, {10, 1, 0}, {11, 1, 0}};
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Treasures);
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty());
    // Item 12 is the last of the catalogue still open. The section completes while the record of
    // 99 stays uncaught.
    registry.TrapFish(catalogue->fisesData[2]);
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Treasures");

    SaveData::current(nullptr);
    // Four caught records face a catalogue of four items, so comparing the two counts would
    // wrongly complete the section. One of the four is the stale 99.
    SaveData::current().TreasuresSaveData = {{10, 1, 0}, {11, 1, 0}, {12, 1, 0}, {99, 1, 0}};
    catalogue->fisesData.push_back(Item(13)); // the catalogue grew since the save
    Registry(Enums::JournalSaveDataTypes::Treasures).TrapFish(Item(10));
    EXPECT_TRUE(SaveData::current().JournalSectionsCompleted.empty()) << "item 13 is not caught yet";
}

TEST_F(FishesControllerTest, ASecondCatchOnlySetsTheEntryAgain) {
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Flowers);
    registry.TrapFish(catalogue->fisesData[0]);
    EXPECT_TRUE(world.log.Contains("DESBLOQUEO EXITOSO"));
    // Cleared by hand so that the second catch has something to set; the list must keep its three
    // records.
    catalogue->Fishes[0].cachet = false;
    registry.TrapFish(catalogue->fisesData[0]);
    EXPECT_TRUE(world.log.Contains("YA ESTABA DESBLOQUEADO"));
    EXPECT_TRUE(catalogue->Fishes[0].cachet);
    EXPECT_EQ(SaveData::current().FlowersJournalSaveData.size(), 3u);
}

TEST_F(FishesControllerTest, RegisteringAFishPlacesItInTheAquariumOnce) {
    // Item 10 is second in the list but first in the catalogue, so its record is at index 1 and
    // its entry at index 0.
    SaveData::current().FishesSaveData = {{11, 1, 0}, {10, 1, 0}};
    FishesController& registry = Registry(Enums::JournalSaveDataTypes::Fishes);
    registry.RegisterFish(Item(10));
    EXPECT_EQ(SaveData::current().FishesSaveData[1].enclosured, 1);
    EXPECT_EQ(SaveData::current().FishesSaveData[0].enclosured, 0);
    EXPECT_TRUE(catalogue->Fishes[0].registered);
    EXPECT_FALSE(catalogue->Fishes[1].registered);
}

} // namespace
