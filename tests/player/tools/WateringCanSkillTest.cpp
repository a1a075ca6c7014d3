/*
 * Runs the watering can through a simulated garden and checks what gets watered and how long the
 * hero is held. Most uses enter through the hero's UseTool, while the interruption test calls the
 * can's two watering routines directly. Time advances only when a test steps its world, at 50
 * frames a second, so the waits mark points before and after each stage of the action.
 */
#include "player/tools/WateringCanSkill.h"
#include "tests/support/GardenRig.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

class WateringCanSkillTest : public ::testing::Test {
protected:
    // The order of these members matters: garden is built on world, and listener, declared last,
    // is destroyed before both.
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    int wateredGround = 0;
    engine::Subscription listener;

    void SetUp() override {
        listener = garden.can->OnWateredPlantWithoutSpace.Subscribe([this] { ++wateredGround; });
    }
    void UseCan() {
        ItemData canItem;
        garden.hero->UseTool(Enums::TypeOfTool::wateringcan, canItem);
    }
};

TEST_F(WateringCanSkillTest, WateringAYoungPlantStartsItGrowingOneLevelUp) {
    // The arguments are the spot index, the plant's level and whether it is already growing.
    FlowerController& plant = garden.Plant(0, 0, false);
    plant.hoursPassed = 5;
    UseCan();
    EXPECT_TRUE(garden.CanHolds());
    EXPECT_TRUE(garden.can->WaterCanObject->ActiveSelf());
    // Watering takes effect at about one second, well before the hold ends.
    world.StepSeconds(1.05f);
    EXPECT_EQ(plant.levelOfGrow, 1);
    EXPECT_TRUE(plant.growing);
    EXPECT_EQ(plant.hoursPassed, 0);
    EXPECT_EQ(SaveData::current().FlowersSaveData.back().currentPhase, 1);
    // This brings the total to 3.25 s with the hero still held; the next 0.1 s brings it to 3.35
    // s, by which time the hold is over and the can is hidden.
    world.StepSeconds(2.2f);
    EXPECT_TRUE(garden.CanHolds());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(garden.CanHolds());
    EXPECT_FALSE(garden.can->WaterCanObject->ActiveSelf());
    EXPECT_EQ(wateredGround, 0);
}

TEST(WateringCanSkillCases, NothingToWaterShakesTheCursorAndHoldsNobody) {
    struct Case {
        const char* what;
        std::function<void(GardenRig&)> prepare;
        int level; // of the plant on the spot, if any
    };
    const Case spots[] = {
        {"empty", [](GardenRig&) {}, 0},
        {"hole", [](GardenRig& g) { g.Hole(0); }, 0},
        {"ripe plant", [](GardenRig& g) { g.Plant(0, 2, false); }, 2},
        {"growing plant", [](GardenRig& g) { g.Plant(0, 1, true); }, 1},
    };
    for (const auto& [what, prepare, level] : spots) {
        SCOPED_TRACE(what);
        // A new world for each case keeps plants and timers from one spot out of the next.
        TestWorld otherWorld{1.0f / 50.0f};
        GardenRig other{otherWorld};
        prepare(other);
        ItemData canItem;
        other.hero->UseTool(Enums::TypeOfTool::wateringcan, canItem);
        EXPECT_FALSE(other.CanHolds());
        // Long enough to pass the one-second mark at which a successful watering would have raised
        // the level.
        otherWorld.StepSeconds(1.5f);
        // The empty spot and the hole have no flower, so their level of 0 is not compared.
        if (const FlowerController* plant = other.spots[0]->flower.Get()) {
            EXPECT_EQ(plant->levelOfGrow, level);
        }
    }
}

TEST_F(WateringCanSkillTest, OutsideAGardenTheCanWatersTheGroundAndSaysSo) {
    garden.hero->DisableWatering();
    garden.hero->inGardeningArea = false;
    world.StepFrames(1);
    UseCan();
    EXPECT_FALSE(garden.CanHolds()) << "no can in the hand: nothing happens";
    EXPECT_TRUE(world.log.Contains("Try Water Plant"));

    garden.can->EnableSkill(); // as the watering reward spot does
    UseCan();
    EXPECT_TRUE(garden.CanHolds());
    world.StepSeconds(1.05f);
    // On bare ground the hold ends with the watering itself, while the can stays visible for up to
    // two seconds more.
    EXPECT_FALSE(garden.CanHolds());
    EXPECT_EQ(wateredGround, 1);
    EXPECT_TRUE(garden.can->WaterCanObject->ActiveSelf());
    world.StepSeconds(2.0f);
    EXPECT_FALSE(garden.can->WaterCanObject->ActiveSelf());
}

TEST(WateringCanSkillCases, LosingTheHeroMidWateringReleasesTheCansHold) {
    for (bool inGarden : {true, false}) {
        SCOPED_TRACE(inGarden ? "plant" : "ground");
        TestWorld otherWorld{1.0f / 50.0f};
        GardenRig other{otherWorld};
        other.Plant(0, 0, false);
        if (inGarden)
            other.can->WaterNearFlower();
        else
            other.can->StartWateringWithoutGridSpace();
        // Half a second is before the watering takes effect, so the action is cut off midway.
        otherWorld.StepSeconds(0.5f);
        ASSERT_TRUE(other.CanHolds());
        other.object->SetActive(false);
        other.object->SetActive(true);
        EXPECT_FALSE(other.CanHolds());
        // Running past the full 3.35 s of a normal watering shows that nothing left over from the
        // interrupted one takes hold of the hero again.
        otherWorld.StepSeconds(4.0f);
        EXPECT_FALSE(other.CanHolds());
        EXPECT_FALSE(other.hero->controlsStopped);
    }
}

} // namespace
