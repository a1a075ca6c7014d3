/*
 * Runs the gardening lesson's steps on a rigged garden and checks what they leave behind: the bag,
 * the selected item, the plot's flags and the save. The fixture makes the three items of the
 * lesson, hands them over together with the rig's grid, and a test then calls a step directly or
 * starts the lesson and advances simulated time. Lesson, bag and checks must share the same item
 * objects, because the selection is compared by pointer.
 */
#include "cinematics/tutorials/GardeningTutorial.h"
#include "activities/garden/GardeningGrid.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/GardenRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

std::shared_ptr<ItemData> Tool(int id, const char* name, Enums::TypeOfTool type) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    item->permanent = true;
    item->tool = {.isItTool = true, .toolType = type};
    return item;
}

// The lesson on the rig's plot, its dog and lines left out: without a dialogue box each line passes
// at once, so the steps run on their own waits.
class GardeningTutorialTest : public ::testing::Test {
protected:
    GardeningTutorialTest() {
        seeds->id = 440;
        seeds->name = "Sunflower Seeds";
        seeds->farmOptions.isItSeed = true;
        tutorial.shovelItem = shovel;
        tutorial.seedsItem = seeds;
        tutorial.wateringCanItem = can;
        tutorial.grid = engine::Ref<GardeningGrid>(garden.grid);
    }
    // This runs before the members are destroyed, so the world and the lesson are still alive when
    // the save is dropped.
    void TearDown() override { SaveData::current(nullptr); }

    // A missing entry counts as 0, so quantities can be compared without asking first whether the
    // bag has the item.
    int Held(const std::shared_ptr<ItemData>& item) const {
        const std::shared_ptr<InventoryItem> entry = garden.bag->GetItemByItemData(item.get());
        return entry ? entry->Quantity() : 0;
    }
    const ItemData* Selected() const {
        const std::shared_ptr<InventoryItem> entry = garden.hero->GetCurrentSelectedItem();
        return entry ? entry->Item() : nullptr;
    }

    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    std::shared_ptr<ItemData> shovel = Tool(6, "Shovel", Enums::TypeOfTool::Shovel);
    std::shared_ptr<ItemData> seeds = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> can = Tool(8, "Watering Can", Enums::TypeOfTool::wateringcan);
    GardeningTutorial& tutorial = world.CreateObject("Lesson").AddComponent<GardeningTutorial>();
};

TEST_F(GardeningTutorialTest, TheShovelStepHandsOverAMissingShovelAndSelectsIt) {
    ASSERT_EQ(Held(shovel), 0);
    // Set to true beforehand, so that the false found at the end proves that the step changed it.
    garden.grid->setTriggered(true);
    tutorial.MindyLouArrived();
    world.StepSeconds(3.0f);
    EXPECT_EQ(Held(shovel), 1) << "Zad is given the shovel the dog explains, or he could never dig";
    EXPECT_EQ(Selected(), shovel.get());
    EXPECT_FALSE(garden.grid->triggered) << "the plot re-arms the tools for the selected item";
    EXPECT_TRUE(garden.grid->isOnTutorial);
}

TEST_F(GardeningTutorialTest, EachToolIsGivenOnlyWhenTheBagLacksIt) {
    garden.bag->AddItem(can, 1, false, false);
    garden.bag->AddItem(seeds, 5, false, false);
    tutorial.SelectTool(can, 1);
    EXPECT_EQ(Held(can), 1) << "a tool Zad has is not given twice";
    EXPECT_EQ(Selected(), can.get());
    // The 5 seeds held stay 5: the amount passed is a gift for a bag that has none, not a top-up.
    tutorial.SelectTool(seeds, tutorial.seedsGiven);
    EXPECT_EQ(Held(seeds), 5);
    EXPECT_EQ(Selected(), seeds.get());
    tutorial.SelectTool(shovel, 1);
    EXPECT_EQ(Held(shovel), 1);
    EXPECT_EQ(Selected(), shovel.get());

    garden.bag->ConsumeItem(seeds, 5, false);
    tutorial.SelectTool(seeds, tutorial.seedsGiven);
    EXPECT_EQ(Held(seeds), tutorial.seedsGiven) << "a packet of a few seeds when they ran out";
}

TEST_F(GardeningTutorialTest, LeavingTheSceneMidLessonCompletesItAndLetsTheHeroGo) {
    garden.hero->iniSpeed = 4.0f;
    tutorial.zadWalkTo = {8.0f, 0.0f, 0.0f};
    tutorial.ActivateTutorial();
    // The two checks after this wait prove that the lesson is running and holds the hero. Without
    // them the later ones could pass on a lesson that never began.
    world.StepSeconds(3.5f);
    EXPECT_TRUE(tutorial.isOnTutorial);
    EXPECT_FALSE(garden.hero->Enabled());
    // No time is stepped after this, so completing the lesson, enabling the hero and restoring his
    // speed of 4 must all happen within this call.
    tutorial.GetObject().SetActive(false);
    EXPECT_EQ(SaveData::current().isTutorialGardeningCompleted, 1);
    EXPECT_TRUE(garden.hero->Enabled());
    EXPECT_FLOAT_EQ(garden.hero->normalSpeed, 4.0f);
    EXPECT_FALSE(garden.hero->IsHeld(GardeningTutorial::StartKey));
}

} // namespace
