/*
 * Builds a garden scene on top of the tool rig: two tool skills on the hero, a grid with three
 * spots, and helpers that put a spot into a given state. The constructor registers the templates,
 * wires the skills, builds the plot, and lets the hero's start pass before it grants the tools.
 * Tests then choose a spot, prepare it with a plant or a hole, and read the hero's holds and the
 * saved flower records.
 */
#pragma once
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include "tests/support/ToolRig.h"
#include <memory>
#include <vector>

// A hero with the shovel and the watering can, beside a garden plot of three spots in a row at
// x = 1, 2, 3 (the hero stands at the first spot's digging place, 0.58 to its left).
struct GardenRig : ToolRig {
    ShovelSkill* shovel = nullptr;
    WateringCanSkill* can = nullptr;
    GardeningGrid* grid = nullptr;
    std::vector<GardeningSpot*> spots;
    // The two items have different ids, so a test can tell whether a potted plant or the plant
    // alone was given.
    std::shared_ptr<ItemData> potted = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> bare = std::make_shared<ItemData>();

    explicit GardenRig(TestWorld& world) : ToolRig(world) {
        potted->id = 301;
        potted->name = "Potted rose";
        bare->id = 302;
        // The skills refer to these templates by name, so the strings must match those set below.
        // The empty builders make bare objects; only the plant needs a component.
        world.runtime.RegisterTemplate("Shovel", [](engine::Object&) {});
        world.runtime.RegisterTemplate("Can", [](engine::Object&) {});
        world.runtime.RegisterTemplate("Hole", [](engine::Object&) {});
        world.runtime.RegisterTemplate("Plant",
                                       [](engine::Object& root) { root.AddComponent<FlowerController>(); });
        shovel = &object->AddComponent<ShovelSkill>();
        shovel->gameData = gameData;
        shovel->ShovelTemplate = "Shovel";
        shovel->HoleObject = "Hole";
        shovel->HoleObjectNormalGround = "Hole";
        shovel->plantObject = "Plant";
        can = &object->AddComponent<WateringCanSkill>();
        can->gameData = gameData;
        can->WaterCanVisual = "Can";
        hero->shovelSkill = engine::Ref<ShovelSkill>(shovel);
        hero->wateringcanSkill = engine::Ref<WateringCanSkill>(can);
        // With the offset of 0.58 this puts the hero at x = 0.42, beside the spot at x = 1 that is
        // selected at the end.
        object->transform.SetPosition({1.0f - ShovelSkill::standOffset, 0.0f, 0.0f});

        engine::Object& plot = world.CreateObject("Garden");
        grid = &plot.AddComponent<GardeningGrid>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& cell = plot.CreateChild("Spot" + std::to_string(i));
            cell.transform.SetPosition({1.0f + static_cast<float>(i), 0.0f, 0.0f});
            spots.push_back(&cell.AddComponent<GardeningSpot>());
            // The grid and the rig's own vector are filled in the same order, so an index means
            // the same spot in both.
            grid->spots.emplace_back(spots.back());
        }
        world.StepSeconds(hero->startDelaySeconds + 0.1f); // the hero's start takes the tools away once
        hero->EnableShovel();
        hero->EnableWaterind();
        // The area flag and the grid references are set by hand, so the hero need not walk into
        // the garden first.
        hero->inGardeningArea = true;
        shovel->gardeningGrid = engine::Ref<GardeningGrid>(grid);
        can->gardeningGrid = engine::Ref<GardeningGrid>(grid);
        Select(0);
    }

    // Changes the selection only and leaves the hero where he stands. The index is not checked and
    // must be 0, 1 or 2.
    void Select(int index) { grid->currentSelectedSpot = engine::Ref<GardeningSpot>(spots[index]); }

    // A plant on a spot as the garden loads it from the save.
    FlowerController& Plant(int index, int level, bool growing) {
        GardeningSpot& spot = *spots[index];
        engine::Object& plant = spot.GetObject().CreateChild("Plant");
        FlowerController& flower = plant.AddComponent<FlowerController>();
        flower.SetValuesFlower(Enums::TypeOfFlower::Roses, level, index, 0, "red", growing);
        flower.itemPot = potted;
        flower.plantAlone = bare;
        // The flower, the object and the state describe one spot together, so they are set as a
        // group before the grid is told of the flower.
        spot.flower = engine::Ref<FlowerController>(&flower);
        spot.objectAssigned = engine::Ref<engine::Object>(&plant);
        spot.currentState = GardeningSpot::Plant;
        grid->AddNewFlower(flower);
        return flower;
    }
    // Sets the state alone; no hole object is created or assigned to the spot.
    void Hole(int index) { spots[index]->currentState = GardeningSpot::Hole; }

    bool ShovelHolds() const { return hero->IsHeld(ShovelSkill::HeroKey); }
    bool CanHolds() const { return hero->IsHeld(WateringCanSkill::HeroKey); }
    // Returns 0 for a spot without a record, and a value above 1 shows that the same spot was
    // saved more than once.
    int RecordsOfSpot(int index) const {
        int count = 0;
        for (const FlowersSaveData& record : SaveData::current().FlowersSaveData)
            count += record.indexGardeningSpot == index ? 1 : 0;
        return count;
    }
};
