/*
 * Plays the gathering road in the forest: a tool is picked up, a zone is worked with it, and then
 * the bag, the save record and the hero's holds are checked. TakeTool has to come before UseTool,
 * because it sets the selected item that UseTool is handed, and StandBeside has to come between
 * them so that the zone can switch on the matching skill. The blows are sent to the hero as
 * messages, so the counts do not hang on the timing of his swing. Progress that must outlast a
 * scene change is read from the current SaveData, since the zone objects go with their scene.
 */
#include "content/scenes/overworld/ForestGathering.h"
#include "content/ContentPack.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The forest road: the hero takes the axe and the pickaxe lying in the clearing and gathers wood
// from the tree zone and stone from the rock zone.
class ForestGatheringTest : public PackRoadTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base set-up returns from that function alone; the wrapper
        // makes this one stop too, before it uses a world that was not fully built.
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        EnterScene(content::ForestScene, 0.7f); // the hero's start-up is over
    }

    // Picks up the tool lying there and selects it.
    void TakeTool(const char* pickup, int itemId) {
        // The tool in the scene is an instantiated copy, so its name ends in "(Clone)", while
        // callers pass the bare name, such as "ForestAxePickup".
        engine::Object* tool = world.runtime.Find(std::string(pickup) + "(Clone)");
        ASSERT_NE(tool, nullptr);
        const engine::Vector3 at = tool->transform.Position();
        // He stands just below the tool, and the two frames let the world take in his new place
        // before the interaction looks for something to act on.
        hero->GetObject().transform.SetPosition({at.x, at.y - 0.4f, 0.0f});
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
        ASSERT_TRUE(hero->GetInventory()->ContainItemId(itemId));
        // UseTool in the tests takes its item from this selection, so the tool must be in the bag
        // first.
        hero->currentSelectedItem = hero->GetInventory()->GetItemById(itemId);
    }
    // The reference points into the loaded scene. After a scene change the zone has to be looked
    // up again, as the regrowth test does.
    GatheringZoneController& Zone(const char* name) {
        engine::Object* object = world.runtime.Find(name);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GatheringZoneController>();
    }
    void StandBeside(const GatheringZoneController& zone) {
        const engine::Vector3 at = zone.GetTransform().Position();
        // Just left of the zone and level with it. The tests assert right after this that the
        // tool's skill is enabled, so the three frames must be enough for the zone to notice him.
        hero->GetObject().transform.SetPosition({at.x - 0.9f, at.y, 0.0f});
        world.StepFrames(3);
    }
    void Close() {
        // Closing through the input controller is how the work is ended here; the time after it
        // lets the hold on the hero be released before a test checks for it.
        if (InputController* input = hub->GetInputController()) input->ClosePuzzle();
        world.StepSeconds(0.2f);
    }
};

TEST_F(ForestGatheringTest, TheAxeChopsWoodFromTheTreeZone) {
    TakeTool("ForestAxePickup", GatheringZoneController::AxeId);
    GatheringZoneController& tree = Zone("TreeZone");
    StandBeside(tree);
    ASSERT_TRUE(hero->CutingTreesSkill() && hero->CutingTreesSkill()->Enabled());
    hero->UseTool(Enums::TypeOfTool::Axe, *hero->currentSelectedItem->Item());
    EXPECT_TRUE(hero->IsHeld(CutingTreesSkill::HeroKey));
    // One message is one blow and yields one piece of wood, so three blows give a quantity of 3.
    // No frame is stepped in between, which keeps the swing's own strike from adding a fourth.
    for (int i = 0; i < 3; ++i)
        hero->GetObject().SendMessage("RegisterUseAxe");
    const auto wood = hero->GetInventory()->GetItemById(content::WoodItemId);
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->quantity, 3);
    // A whole zone is at phase 0, as the regrown rock in the next test shows; three blows take the
    // tree one phase on.
    EXPECT_EQ(tree.currentPhase, 1);
    Close();
    EXPECT_FALSE(hero->IsHeld(CutingTreesSkill::HeroKey));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ForestGatheringTest, ThePickaxeBreaksStoneAndTheSpentRockRegrowsOnceLeft) {
    TakeTool("ForestPickaxePickup", GatheringZoneController::PickaxeId);
    GatheringZoneController& rock = Zone("RockZone");
    StandBeside(rock);
    ASSERT_TRUE(hero->PickaxeSkill() && hero->PickaxeSkill()->Enabled());
    hero->UseTool(Enums::TypeOfTool::Pickaxe, *hero->currentSelectedItem->Item());
    EXPECT_TRUE(hero->IsHeld(PickaxeSkill::HeroKey));
    // A single blow first, so that the count can be read as "1" before the rest of the rock is
    // broken.
    hero->GetObject().SendMessage("RegisterUsePickaxe");
    // The count is shown on a plate beside the material it counts, not as a bare digit.
    ASSERT_EQ(rock.quantityTexts.size(), 1u);
    engine::ui::Text* count = rock.quantityTexts[0].Get();
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->GetObject().ActiveInHierarchy());
    EXPECT_EQ(count->text, "1");
    // The count's parent is the plate, and the material's picture is a child of that same plate.
    // Moving either one in the hierarchy breaks these lookups.
    engine::Transform* parent = count->GetObject().transform.Parent();
    engine::Object* plate = parent ? &parent->GetObject() : nullptr;
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->GetComponent<engine::ui::Image>(), nullptr);
    EXPECT_EQ(plate->GetComponent<engine::ui::Image>()->sprite, content::art::Art(content::art::PlateSprite));
    engine::Transform* material = plate->transform.Find("Material");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetObject().GetComponent<engine::ui::Image>()->sprite,
              content::art::Art("Item.Stone"));
    // Starts at 1 because one blow has already landed: 1 + 5 makes the six stones checked below,
    // and the sixth spends the rock.
    for (int i = 1; i < 6; ++i)
        hero->GetObject().SendMessage("RegisterUsePickaxe");
    world.StepSeconds(0.3f); // the spent rock stops the pickaxe
    EXPECT_FALSE(hero->IsHeld(PickaxeSkill::HeroKey));
    const auto stone = hero->GetInventory()->GetItemById(content::StoneItemId);
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->quantity, 6);
    EXPECT_FALSE(rock.zone->ActiveSelf()) << "the work area closes until the rock has grown back";
    EXPECT_FALSE(hero->PickaxeSkill()->Enabled());
    EXPECT_TRUE(rock.isGrowing);
    // The spent rock leaves one record under its zone's id. That record carries the regrowth on
    // while the forest is unloaded.
    ASSERT_EQ(SaveData::current().ResourcesSaveData.size(), 1u);
    EXPECT_EQ(SaveData::current().ResourcesSaveData[0].GatheringID, content::ForestRockZoneId);

    // Regrowth goes on while the hero is elsewhere; back in the forest the rock is whole again.
    world.runtime.Scenes().LoadScene(content::VillageScene);
    world.StepFrames(3);
    TimeController* clock = hub->GetTimeController();
    ASSERT_NE(clock, nullptr);
    clock->minutesPerSecond = 600.0f; // ten game hours a second
    // At ten game hours a second, 0.4 seconds turns the clock by about four hours, enough for the
    // three that the record must show.
    world.StepSeconds(0.4f);
    // Back to a slow clock, so that hardly any game time passes during the checks that follow.
    clock->minutesPerSecond = 1.0f;
    EXPECT_EQ(SaveData::current().ResourcesSaveData[0].hoursPassed, 3);
    world.runtime.Scenes().LoadScene(content::ForestScene);
    world.StepSeconds(0.2f);
    // The earlier reference belonged to the forest that was unloaded, so the new scene's zone is
    // fetched afresh.
    GatheringZoneController& again = Zone("RockZone");
    EXPECT_FALSE(again.isGrowing);
    EXPECT_EQ(again.currentPhase, 0);
    EXPECT_TRUE(again.zone->ActiveSelf()) << "grown back: the rock can be worked again";
    // Once the zone has taken up its regrown state the record is dropped; a leftover one would
    // describe a rock that is no longer spent.
    EXPECT_TRUE(SaveData::current().ResourcesSaveData.empty());
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ForestGatheringTest, EachToolLiesInTheForestOncePerGame) {
    TakeTool("ForestAxePickup", GatheringZoneController::AxeId);
    world.runtime.Scenes().LoadScene(content::VillageScene);
    world.StepFrames(3);
    EnterScene(content::ForestScene, 0.7f);
    EXPECT_EQ(world.runtime.Find("ForestAxePickup(Clone)"), nullptr) << "a taken tool does not come back";
    EXPECT_NE(world.runtime.Find("ForestPickaxePickup(Clone)"), nullptr) << "the one left lies there still";
    // The spot is written out because there is no pickup left to ask for its position.
    hero->GetObject().transform.SetPosition({3.0f, -21.4f, 0.0f}); // where the axe lay
    world.StepFrames(2);
    hero->Interaction()->StartInteraction();
    // Interacting at the empty spot must add nothing: the quantity stays at the 1 from the first
    // pickup.
    EXPECT_EQ(hero->GetInventory()->GetItemById(GatheringZoneController::AxeId)->Quantity(), 1);

    // A resumed game brings its record of what was taken.
    auto resumed = std::make_shared<SaveData>(SaveData::current());
    // The copy holds the same data in a new object, as a loaded save would. The forest must
    // therefore find what was taken in the current record, not in something tied to the old one.
    SaveData::current(resumed);
    // Leaving and coming back makes the forest set itself up again, this time under the resumed
    // record.
    world.runtime.Scenes().LoadScene(content::VillageScene);
    world.StepFrames(3);
    EnterScene(content::ForestScene, 0.7f);
    EXPECT_EQ(world.runtime.Find("ForestAxePickup(Clone)"), nullptr);
}

} // namespace
