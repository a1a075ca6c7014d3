/*
 * Checks that flowers grow by the game clock whether or not their garden is loaded. Progress is
 * kept twice: in the flower component, which goes away with the plot, and in the save record
 * bearing the spot's index, which stays. The counting that adds the hours belongs to the hub's
 * list of save actions, so it outlives the plot, and a plot loaded later rebuilds its plants from
 * the records. The tests load and unload the plot, pass hours, and compare the record, the live
 * plant and the number of running countings.
 */
#include "activities/garden/PlantGrowth.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/FlowerTypePhases.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "tests/support/GardenRig.h"
#include "tests/support/HourRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub and its clock (a game hour every ten seconds), and a garden plot of three spots whose plants
// show the sunflower: four pictures, five hours from watering to grown. The plot can be taken away
// and built again, as its scene is unloaded and loaded.
class PlantGrowthTest : public ::testing::Test {
protected:
    PlantGrowthTest() {
        auto& kind = phases->typesOfFlowers[static_cast<std::size_t>(Enums::TypeOfFlower::Sunflower)];
        kind.name = "Sunflower";
        FlowerStages yellow;
        yellow.color = "yellow";
        // Pictures 0 to 3 stand for the growth levels, which makes level 3 the last one, the level
        // at which the tests expect a grown plant.
        for (int level = 0; level < 4; ++level) {
            auto picture = std::make_shared<engine::Sprite>();
            picture->name = "Sunflower" + std::to_string(level);
            yellow.phases.push_back(picture);
        }
        yellow.hoursInGameToFullyGrow = 5;
        kind.flowerStages.push_back(yellow);
        // The runtime keeps the lambda and runs it for later plants, so it captures its own shared
        // pointer to the table instead of the fixture.
        const std::shared_ptr<FlowerTypePhases> shared = phases;
        world.runtime.RegisterTemplate("SunflowerPlant", [shared](engine::Object& root) {
            FlowerController& plant = root.AddComponent<FlowerController>();
            plant.phases = shared;
            plant.spriteImage =
                engine::Ref<engine::SpriteRenderer>(&root.AddComponent<engine::SpriteRenderer>());
        });
        garden.grid->GetObject().SetActive(false); // the rig's own plot stays out of the way
        // Half an hour in: every hour passed below crosses one change of the hour.
        hours.AdvanceToHour(9);
        // Both ends of a passed hour now lie about 5 seconds from a change, so rounding in the
        // stepped time cannot add or lose one. The waits in LoadPlot and the single frames use up
        // part of that margin.
        world.StepSeconds(SecondsPerHour / 2.0f);
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Builds a new plot on each call and points plot at it. Unload the old one first, or it stays
    // in the world with nothing here referring to it.
    GardeningGrid& LoadPlot() {
        engine::Object& root = world.CreateObject("Plot");
        // Kept inactive while it is put together, so that the grid comes to life with its cursor
        // and all three spots already in place.
        root.SetActive(false);
        plot = &root.AddComponent<GardeningGrid>();
        plot->flowerTemplate = "SunflowerPlant";
        root.CreateChild("Cursor");
        for (int i = 0; i < 3; ++i) {
            engine::Object& cell = root.CreateChild("Spot" + std::to_string(i));
            cell.transform.SetPosition({1.0f + static_cast<float>(i), 0.0f, 0.0f});
            cell.AddComponent<GardeningSpot>();
        }
        root.SetActive(true);
        // Waits slightly longer than the grid's own load delay, so plants restored from the save
        // are on their spots when the caller looks.
        world.StepSeconds(GardeningGrid::loadDelaySeconds + 0.05f);
        return *plot;
    }
    // Clearing plot lets PlantOn answer null instead of reading a destroyed grid. A flower
    // reference taken earlier must not be used after this; fetch the plant again through PlantOn.
    void UnloadPlot() {
        world.runtime.Destroy(plot->GetObject());
        world.StepFrames(1);
        plot = nullptr;
    }
    // A seedling planted and watered on a spot, as the shovel and the can do it.
    FlowerController& PlantAndWater(int index) {
        GardeningSpot& spot = *plot->spots[static_cast<std::size_t>(index)];
        engine::Object* copy = world.runtime.Instantiate("SunflowerPlant", spot.GetTransform().Position());
        FlowerController& flower = *copy->GetComponent<FlowerController>();
        flower.SetValuesFlower(Enums::TypeOfFlower::Sunflower, 0, index, 0, "", false);
        copy->transform.SetParent(&spot.GetTransform(), true);
        spot.AssignPlantToSpot(flower);
        plot->AddNewFlower(flower);
        // Sowing ends above and watering begins here. IncreaseLevel takes the seedling from level
        // 0 to 1, and after StartGrowing its record already shows one hour, with no time passed.
        flower.hoursPassed = 0;
        flower.IncreaseLevel();
        flower.StartGrowing();
        return flower;
    }
    // Returns the first record of the spot, or a shared default record with index -1 when there is
    // none, so a caller can read it without a null check. The reference points into the save's
    // vector and may dangle once records are added or erased, which is why the tests call this
    // afresh each time.
    const FlowersSaveData& Record(int index) const {
        for (const FlowersSaveData& record : SaveData::current().FlowersSaveData)
            if (record.indexGardeningSpot == index) return record;
        static const FlowersSaveData none = [] {
            FlowersSaveData record;
            record.indexGardeningSpot = -1;
            return record;
        }();
        return none;
    }
    // Null means either that no plot is loaded or that the spot is empty. The index is not checked
    // and must be 0 to 2.
    FlowerController* PlantOn(int index) const {
        return plot ? plot->spots[static_cast<std::size_t>(index)]->flower.Get() : nullptr;
    }
    void PassHours(int count) { world.StepSeconds(SecondsPerHour * static_cast<float>(count)); }

    // Must agree with the pace of the HourRig below; if the two differ, PassHours crosses a
    // different number of hour changes than its count says.
    static constexpr float SecondsPerHour = 10.0f;

    // The order matters: both rigs take the world, and the hour rig also uses the garden's game
    // data, so each must be built after what it refers to.
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    HourRig hours{world, 8, 6.0f, garden.gameData};
    std::shared_ptr<FlowerTypePhases> phases = std::make_shared<FlowerTypePhases>();
    GardeningGrid* plot = nullptr;
};

// The plant's whole course with H = 5: watering counts hour 1 and gives level 1; hour 2 reaches 5
// / 2 = 2 and gives level 2; hours 3 and 4 stay at level 2; hour 5 gives level 3 and ends the
// counting. Hour 3 passes while the plot is unloaded.
TEST_F(PlantGrowthTest, APlantGrowsByGameHoursWhileItsSceneIsAwayAndIsCountedOnce) {
    LoadPlot();
    FlowerController& flower = PlantAndWater(0);
    EXPECT_EQ(Record(0).hoursPassed, 1) << "watering counts the first hour at once";
    EXPECT_EQ(Record(0).currentPhase, 1);
    EXPECT_EQ(Record(0).hoursToFullyGrow, 5);
    EXPECT_TRUE(flower.growing);
    EXPECT_EQ(PlantGrowth::Count(), 1);

    PassHours(1);
    EXPECT_EQ(Record(0).hoursPassed, 2);
    EXPECT_EQ(Record(0).currentPhase, 2) << "level 2 from half of H = 5 (integer division)";
    EXPECT_EQ(flower.spriteImage->sprite, phases->typesOfFlowers[1].flowerStages[0].phases[2]);

    UnloadPlot();
    PassHours(1);
    EXPECT_EQ(Record(0).hoursPassed, 3) << "the hours go on while the garden is unloaded";
    // Two visits, because a load that added its own counting would show as a count above 1 here
    // and as more than one hour per change later. The load waits must stay short enough that no
    // hour change falls among them.
    for (int visit = 0; visit < 2; ++visit) {
        LoadPlot();
        ASSERT_NE(PlantOn(0), nullptr);
        EXPECT_EQ(PlantOn(0)->levelOfGrow, 2);
        EXPECT_EQ(PlantGrowth::Count(), 1) << "a revisit takes over the spot's counting, it adds none";
        EXPECT_EQ(Record(0).hoursPassed, 3) << "and counts no hour of its own";
        UnloadPlot();
    }
    LoadPlot();
    PassHours(1);
    EXPECT_EQ(Record(0).hoursPassed, 4) << "one hour is one count, however often the garden was visited";
    EXPECT_EQ(PlantOn(0)->levelOfGrow, 2);
    PassHours(1);
    EXPECT_EQ(Record(0).hoursPassed, 5);
    EXPECT_EQ(Record(0).currentPhase, 3);
    EXPECT_TRUE(PlantOn(0)->isOnLastLevel());
    EXPECT_FALSE(PlantOn(0)->growing);
    EXPECT_EQ(PlantGrowth::Count(), 0) << "a grown plant counts no more";
    PassHours(2);
    EXPECT_EQ(Record(0).hoursPassed, 5);
}

TEST_F(PlantGrowthTest, APlantRestoredPastItsHoursFinishesInTheRestoringCall) {
    // After kind and colour come phase 1, 7 hours passed, 5 hours needed and spot 2. As 7 is past
    // 5, the plant must go from phase 1 to 3 during the load itself, without waiting for an hour
    // to change.
    SaveData::current().FlowersSaveData.push_back({Enums::TypeOfFlower::Sunflower, "yellow", 1, 7, 5, 2});
    LoadPlot();
    ASSERT_NE(PlantOn(2), nullptr);
    EXPECT_TRUE(PlantOn(2)->isOnLastLevel());
    EXPECT_FALSE(PlantOn(2)->growing);
    EXPECT_EQ(Record(2).currentPhase, 3);
    EXPECT_EQ(PlantGrowth::Count(), 0);
}

TEST_F(PlantGrowthTest, AStaleCountingNeverWritesIntoTheNextPlantOfItsSpot) {
    LoadPlot();
    PlantAndWater(1);
    PassHours(1);
    ASSERT_EQ(Record(1).currentPhase, 2);
    // Dug out half grown, and a new seed sown in the hole, left unwatered.
    plot->spots[1]->RestartSpot();
    // The record is erased as a separate step, so whatever Record(1) finds for this spot later
    // comes from the new seedling.
    std::erase_if(SaveData::current().FlowersSaveData,
                  [](const FlowersSaveData& record) { return record.indexGardeningSpot == 1; });
    world.StepFrames(1);
    EXPECT_EQ(PlantGrowth::Count(), 0);
    GardeningSpot& spot = *plot->spots[1];
    // The same sowing as in PlantAndWater, but stopping before IncreaseLevel and StartGrowing, so
    // the seedling stays at level 0 with no counting of its own.
    engine::Object* copy = world.runtime.Instantiate("SunflowerPlant", spot.GetTransform().Position());
    FlowerController& seedling = *copy->GetComponent<FlowerController>();
    seedling.SetValuesFlower(Enums::TypeOfFlower::Sunflower, 0, 1, 0, "", false);
    copy->transform.SetParent(&spot.GetTransform(), true);
    spot.AssignPlantToSpot(seedling);
    plot->AddNewFlower(seedling);
    // The dug-out plant had 2 of its 5 hours, so a surviving counting would reach 5 in these three
    // and mark the new seedling as grown.
    PassHours(3);
    EXPECT_EQ(Record(1).currentPhase, 0);
    EXPECT_EQ(Record(1).hoursPassed, 0);
    EXPECT_EQ(SaveData::current().FlowersSaveData.size(), 1u);
}

TEST_F(PlantGrowthTest, LeavingToTheTitleEndsEveryCounting) {
    LoadPlot();
    PlantAndWater(0);
    PlantAndWater(2);
    EXPECT_EQ(PlantGrowth::Count(), 2);
    // With the plot gone, the hub's entries are all that could still add hours. Once they are
    // cleared, both records keep the 1 from watering although three hours pass.
    UnloadPlot();
    hours.hub->growingPlantsSaveActions.clear(); // the pause menu's clear-out
    EXPECT_EQ(PlantGrowth::Count(), 0);
    PassHours(3);
    EXPECT_EQ(Record(0).hoursPassed, 1);
    EXPECT_EQ(Record(2).hoursPassed, 1);
}

TEST_F(PlantGrowthTest, ReactivatingThePlotKeepsOneEntryPerSpotAndOnePlantPerRecord) {
    SaveData::current().FlowersSaveData.push_back({Enums::TypeOfFlower::Sunflower, "yellow", 2, 2, 5, 1});
    // This record names spot 9, while the plot has spots 0 to 2. It must be logged and skipped
    // without keeping the record before it from being restored.
    SaveData::current().FlowersSaveData.push_back({Enums::TypeOfFlower::Sunflower, "yellow", 1, 1, 5, 9});
    GardeningGrid& grid = LoadPlot();
    EXPECT_EQ(grid.spots.size(), 3u) << "the cursor is no spot";
    EXPECT_EQ(world.log.Count("names garden spot 9"), 1)
        << "a record past the plot is skipped, not an index fault";
    // Two more rounds, each past the load delay. A grid that appended its spots again would end
    // with 9 instead of 3, and one that planted again would leave three plants on spot 1.
    for (int again = 0; again < 2; ++again) {
        grid.GetObject().SetActive(false);
        grid.GetObject().SetActive(true);
        world.StepSeconds(GardeningGrid::loadDelaySeconds + 0.05f);
    }
    EXPECT_EQ(grid.spots.size(), 3u);
    EXPECT_EQ(grid.IndexOf(*grid.spots[1]), 1);
    int plants = 0;
    // Counts the flowers among the spot's children, since the spot's own flower reference names
    // one plant and would hide a second beneath it.
    for (engine::Transform* child : grid.spots[1]->GetTransform().Children())
        plants += child->GetObject().GetComponent<FlowerController>() ? 1 : 0;
    EXPECT_EQ(plants, 1);
    EXPECT_EQ(PlantGrowth::Count(), 1);
    // Compared as a difference, so the check does not depend on any hour the restoring itself may
    // have counted.
    const int before = Record(1).hoursPassed;
    PassHours(1);
    EXPECT_EQ(Record(1).hoursPassed, before + 1);
}

TEST_F(PlantGrowthTest, CuttingTwiceInAFrameGivesOneFlowerAndAFullBagKeepsThePlant) {
    auto bare = std::make_shared<ItemData>();
    bare->id = 441;
    bare->name = "Sunflower";
    phases->typesOfFlowers[1].flowerStages[0].plantAlone = bare;
    SaveData::current().FlowersSaveData.push_back({Enums::TypeOfFlower::Sunflower, "yellow", 3, 5, 5, 0});
    LoadPlot();
    FlowerController* grown = PlantOn(0);
    ASSERT_NE(grown, nullptr);
    // Room for 0 entries makes even an empty bag full, so the cut has nowhere to put the flower
    // and must leave both plant and record.
    garden.bag->inventorySize = 0;
    grown->CutFlower();
    EXPECT_EQ(PlantOn(0), grown) << "a full bag leaves the plant";
    EXPECT_EQ(SaveData::current().FlowersSaveData.size(), 1u);
    garden.bag->inventorySize = 15;
    // No frame passes between the two cuts. The first one empties the spot and the record list;
    // the second must do nothing, or the quantity would be 2. The second call still goes through
    // grown, so the first must not free the plant at once.
    grown->CutFlower();
    grown->CutFlower();
    ASSERT_NE(garden.bag->GetItemByItemData(bare.get()), nullptr);
    EXPECT_EQ(garden.bag->GetItemByItemData(bare.get())->Quantity(), 1);
    EXPECT_TRUE(SaveData::current().FlowersSaveData.empty());
    EXPECT_FALSE(plot->spots[0]->flower);
}

} // namespace
