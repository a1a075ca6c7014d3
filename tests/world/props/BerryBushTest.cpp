#include "world/props/BerryBush.h"
#include "engine/core/Object.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class BerryBushTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    std::unique_ptr<HeroRig> heroRig;
    std::unique_ptr<HourRig> rig;
    std::shared_ptr<ItemData> berry = std::make_shared<ItemData>();

    void TearDown() override {
        rig.reset();
        heroRig.reset();
        SaveData::current(nullptr);
    }

    // One game hour per real second unless said otherwise.
    void Build(int hour, float minutesPerSecond = 60.0f) {
        heroRig = std::make_unique<HeroRig>(world);
        rig = std::make_unique<HourRig>(world, hour, minutesPerSecond, heroRig->gameData);
        berry->id = 30;
        berry->name = "Berry";
        world.StepFrames(1);
    }

    BerryBush& MakeBush(const std::string& id, int resetHour, int quantity = 3) {
        engine::Object& bushObject = world.CreateObject("Bush_" + id);
        BerryBush& bush = bushObject.AddComponent<BerryBush>();
        bush.bushID = id;
        bush.gameData = heroRig->gameData;
        bush.berryData = berry;
        bush.quantity = quantity;
        bush._resetTime = resetHour;
        bush.berryOne = &bushObject.CreateChild("BerryOne");
        bush.berryTwo = &bushObject.CreateChild("BerryTwo");
        bush.berryThree = &bushObject.CreateChild("BerryThree");
        bush.allBerriesElements = &bushObject.CreateChild("Berries");
        bush.interactonSource = &bushObject.CreateChild("Interaction");
        return bush;
    }

    static bool Shown(const BerryBush& bush) {
        return bush.berryOne->ActiveSelf() && bush.berryTwo->ActiveSelf() && bush.berryThree->ActiveSelf() &&
               bush.allBerriesElements->ActiveSelf() && bush.interactonSource->ActiveSelf();
    }
    static bool Hidden(const BerryBush& bush) {
        return !bush.berryOne->ActiveSelf() && !bush.berryTwo->ActiveSelf() &&
               !bush.berryThree->ActiveSelf() && !bush.allBerriesElements->ActiveSelf() &&
               !bush.interactonSource->ActiveSelf();
    }
    int Record(const std::string& id) const {
        for (const BushSaveData& record : SaveData::current().BerriesBushes)
            if (record.id == id) return record.collected;
        return -1;
    }
    int BerriesInBag() const {
        ItemsInventory::Entry stack = heroRig->bag->GetItemByItemData(berry.get());
        return stack ? stack->quantity : 0;
    }
    void FillBagWithOtherItems() {
        for (int i = 0; i < heroRig->bag->inventorySize; ++i) {
            auto other = std::make_shared<ItemData>();
            other->id = 200 + i;
            heroRig->bag->AddItem(other, 1, false, false);
        }
    }
};

TEST_F(BerryBushTest, PickingPutsTheBerriesInTheBagAndMarksTheRecord) {
    Build(9);
    BerryBush& bush = MakeBush("village_01", 20);
    world.StepFrames(1);
    EXPECT_EQ(Record("village_01"), 0) << "a bush new to the save appends its record";
    EXPECT_TRUE(Shown(bush));
    bush.CollectBerries();
    EXPECT_EQ(BerriesInBag(), 3);
    EXPECT_EQ(Record("village_01"), 1);
    EXPECT_TRUE(bush.BerriesColected);
    EXPECT_TRUE(Hidden(bush));
    EXPECT_EQ(rig->Played(BerryBush::ShakeSound), 1);
}

TEST_F(BerryBushTest, FullBagWithoutBerriesRefusesAndChangesNothing) {
    Build(9);
    BerryBush& bush = MakeBush("village_01", 20);
    world.StepFrames(1);
    FillBagWithOtherItems();
    bush.CollectBerries();
    EXPECT_EQ(BerriesInBag(), 0);
    EXPECT_EQ(Record("village_01"), 0);
    EXPECT_FALSE(bush.BerriesColected);
    EXPECT_TRUE(Shown(bush));
    EXPECT_EQ(rig->Played("UI_MOCHILA_LLENA_04"), 1) << "the full-bag bubble";
    EXPECT_EQ(rig->Played(BerryBush::ShakeSound), 1) << "the bush shakes in every case";
}

TEST_F(BerryBushTest, StackReachingItsLimitKeepsTheBerriesShownAndTheNextPickIsRefusedByTheBag) {
    Build(9);
    heroRig->bag->MaxQntPerObject = 10;
    heroRig->bag->AddItem(berry, 7, false, false);
    BerryBush& bush = MakeBush("village_01", 20);
    world.StepFrames(1);
    bush.CollectBerries();
    EXPECT_EQ(BerriesInBag(), 10);
    EXPECT_EQ(Record("village_01"), 1);
    EXPECT_TRUE(Shown(bush)) << "the stack is at its limit";
    bush.CollectBerries();
    EXPECT_EQ(BerriesInBag(), 10);
    EXPECT_TRUE(world.log.Contains("Backpack is full, you can not take chest item"));
    EXPECT_TRUE(Shown(bush));
}

TEST_F(BerryBushTest, PickedBushRegrowsAtItsHourWhileItsSceneIsLoaded) {
    Build(9);
    BerryBush& bush = MakeBush("village_01", 11);
    world.StepSeconds(0.6f);
    bush.CollectBerries();
    rig->AdvanceToHour(10);
    EXPECT_TRUE(Hidden(bush));
    rig->AdvanceToHour(11);
    EXPECT_TRUE(Shown(bush));
    EXPECT_FALSE(bush.BerriesColected);
    EXPECT_EQ(Record("village_01"), 0);
}

struct SavedBushCase {
    int startHour;
    int resetHour;
    bool shownAfterHalfASecond;
};

class BerryBushSaveTest : public BerryBushTest, public ::testing::WithParamInterface<SavedBushCase> {};

TEST_P(BerryBushSaveTest, PickedRecordFromTheSaveKeepsTheBushBareUntilItsHour) {
    const SavedBushCase& row = GetParam();
    Build(row.startHour, 1.0f);
    SaveData::current().BerriesBushes = {{"forest_02", 1}};
    BerryBush& bush = MakeBush("forest_02", row.resetHour);
    world.StepFrames(1);
    EXPECT_TRUE(Hidden(bush));
    world.StepSeconds(0.4f);
    EXPECT_TRUE(Hidden(bush)) << "the clock is joined 0.5 s after start";
    world.StepSeconds(0.2f);
    EXPECT_EQ(Shown(bush), row.shownAfterHalfASecond);
    EXPECT_EQ(Record("forest_02"), row.shownAfterHalfASecond ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(ResetHours, BerryBushSaveTest,
                         ::testing::Values(SavedBushCase{14, 14, true}, SavedBushCase{14, 15, false},
                                           SavedBushCase{3, 12, false}));

TEST_F(BerryBushTest, HubNoonResetRefillsTheBushAtItsNextLoad) {
    Build(10);
    SaveData::current().BerriesBushes = {{"village_01", 1}};
    BerryBush& before = MakeBush("village_01", 20);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Hidden(before));
    rig->AdvanceToHour(12);
    EXPECT_EQ(Record("village_01"), 0) << "the hub clears every record at noon";
    EXPECT_TRUE(Hidden(before)) << "a loaded bush waits for its own hour";
    world.runtime.Destroy(before.GetObject());
    world.StepFrames(1);
    BerryBush& reloaded = MakeBush("village_01", 20);
    world.StepFrames(1);
    EXPECT_TRUE(Shown(reloaded));
}

TEST_F(BerryBushTest, BushesSharingAnIdShareOneRecord) {
    Build(9);
    BerryBush& first = MakeBush("twin", 20);
    BerryBush& second = MakeBush("twin", 20);
    world.StepFrames(1);
    EXPECT_EQ(SaveData::current().BerriesBushes.size(), 1u);
    first.CollectBerries();
    EXPECT_EQ(Record("twin"), 1);
    EXPECT_TRUE(Shown(second)) << "the other bush shows its berries until its scene loads again";
}

TEST_F(BerryBushTest, DeactivatedBushNoLongerRegrows) {
    Build(9);
    BerryBush& bush = MakeBush("village_01", 11);
    world.StepSeconds(0.6f);
    bush.CollectBerries();
    bush.GetObject().SetActive(false);
    rig->AdvanceToHour(12);
    bush.GetObject().SetActive(true);
    EXPECT_TRUE(Hidden(bush));
    EXPECT_EQ(Record("village_01"), 0) << "the hub's noon reset still cleared the record";
}

TEST_F(BerryBushTest, PickingDuringTheInteractionTutorialEndsIt) {
    Build(9);
    rig->hub->tutorialInteractionActive = true;
    BerryBush& bush = MakeBush("village_01", 20);
    world.StepFrames(1);
    bush.CollectBerries();
    EXPECT_FALSE(rig->hub->tutorialInteractionActive);
    EXPECT_TRUE(heroRig->hero->canShowTutorialBag);
}

} // namespace
