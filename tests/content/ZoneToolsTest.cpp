/*
 * Puts the hero beside the things his tools work on, uses the tool, lets game time pass and checks
 * what changed in the world. The fixture starts each test in the forest; Enter then moves on to
 * another scene and stands the hero at a named spot, while the tests of the instruments, the
 * camera and the bag stay where they are. Most effects take time, so the seconds stepped between
 * an action and its checks are part of the test. The last two tests turn to the use key and to the
 * stack in hand.
 */
#include "activities/digging/TreasureHuntSpot.h"
#include "activities/photo/PhotoModeWindow.h"
#include "content/ContentPack.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ForestGathering.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "player/tools/InstrumentSkill.h"
#include "player/tools/PhotoCameraSkill.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hero at work with each of his tools where the overworld asks for it: the shovel on the beach's
// treasure spot, the watering can at the jungle's thirsty plant, the push at the lake's boulder, an
// instrument in his hands, the camera and the magnifying glass in the caves' chamber. (The axe and
// the pickaxe work the forest's zones in the hero's look test.)
class ZoneToolsTest : public PackRoadTest {
protected:
    ZoneToolsTest() : PackRoadTest(1.0f / 30.0f) {}
    // The base class has to finish first. If it fails fatally, the macro returns before the scene
    // change is tried.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        // The forest gives the bag its tools' items.
        EnterScene(content::ForestScene, 0.7f);
    }

    // The offset is added to the spot's position, so {-1, 0, 0} puts the hero one unit to its
    // left. The spot must exist in the scene, as its position is read right away.
    engine::Object& Enter(const char* scene, const char* spot, engine::Vector3 offset = {}) {
        EnterScene(scene, 0.7f);
        engine::Object* found = world.runtime.Find(spot);
        EXPECT_NE(found, nullptr) << spot;
        hero->GetTransform().SetPosition(found->transform.Position() + offset);
        // Gives the scene time to notice where the hero now stands; the treasure test reads
        // inTreasureArea directly after this.
        world.StepSeconds(0.3f);
        return *found;
    }
    // The least an item needs to pass for a tool here: a name, the flag and the type. It does not
    // come from the catalogue or the bag.
    static std::shared_ptr<ItemData> Tool(Enums::TypeOfTool type) {
        auto tool = std::make_shared<ItemData>();
        tool->name = "Tool";
        tool->tool.isItTool = true;
        tool->tool.toolType = type;
        return tool;
    }
};

TEST_F(ZoneToolsTest, TheShovelDigsTheBeachsTreasureSpot) {
    // No offset: the hero has to stand on the spot itself.
    engine::Object& spot = Enter(content::BeachScene, "TreasureSpot");
    EXPECT_TRUE(hero->inTreasureArea) << "standing on the cross arms the shovel";
    hero->UseTool(Enums::TypeOfTool::Shovel, *Tool(Enums::TypeOfTool::Shovel));
    // The digging has to be over within these four seconds, since both the hole and the hero's
    // freed controls are checked after them.
    world.StepSeconds(4.0f);
    EXPECT_TRUE(spot.GetComponent<TreasureHuntSpot>()->used) << "the hole is dug";
    EXPECT_FALSE(hero->controlsStopped) << "and the hero has his hands free again";
}

TEST_F(ZoneToolsTest, TheWateringCanBringsTheJunglesPlantToBloom) {
    Enter(content::JungleScene, "WateringSpot", {0.8f, -0.6f, 0.0f});
    // Taken before the watering, so that the same object can be asked afterwards whether it was
    // switched off.
    const engine::Ref<engine::Object> wilted(world.runtime.Find("ThirstyPlant"));
    ASSERT_TRUE(wilted);
    hero->UseTool(Enums::TypeOfTool::wateringcan, *Tool(Enums::TypeOfTool::wateringcan));
    world.StepSeconds(12.0f);
    const engine::Object* bloom = world.runtime.Find("BloomingPlant");
    ASSERT_NE(bloom, nullptr);
    EXPECT_TRUE(bloom->ActiveSelf()) << "the watered plant blooms";
    EXPECT_FALSE(wilted->ActiveSelf()) << "and the wilted one is gone";
    EXPECT_FALSE(hero->controlsStopped);
}

TEST_F(ZoneToolsTest, ThePushFindsTheLakesBoulderAheadOfTheHero) {
    engine::Object& boulder = Enter(content::LakeScene, "Boulder", {-1.0f, 0.0f, 0.0f});
    // The hero stands to the left of the boulder, so he must face right to have it ahead. The
    // frames after the turn let the look-ahead run again.
    hero->Movement()->ExternalChangeDirection(Enums::Direction::Right);
    world.StepFrames(3);
    const PushSkill* push = hero->pushSkill.Get();
    ASSERT_NE(push, nullptr);
    // Compares the component itself, so finding some other pushable object would fail too.
    EXPECT_EQ(push->objectToPush.Get(), boulder.GetComponent<PushableObject>())
        << "the look-ahead finds the boulder, not the hero himself";
}

TEST_F(ZoneToolsTest, AnInstrumentComesIntoTheHerosHands) {
    InstrumentSkill* instrument = hero->istrumentSkill.Get();
    ASSERT_NE(instrument, nullptr);
    // The instruments follow one another without DisableSkill in between, so each StartPlaying
    // also has to cope with the one before.
    for (Enums::TypeOfInstrument type : {Enums::TypeOfInstrument::Ukelele, Enums::TypeOfInstrument::Bongos,
                                         Enums::TypeOfInstrument::Melodica, Enums::TypeOfInstrument::Flauta,
                                         Enums::TypeOfInstrument::Saxofon}) {
        instrument->StartPlaying(type);
        world.StepFrames(1);
        const engine::Object* held = instrument->InstrumentObject.Get();
        ASSERT_NE(held, nullptr) << static_cast<int>(type);
        EXPECT_TRUE(held->GetComponent<engine::SpriteRenderer>()->sprite) << "it is drawn";
        EXPECT_NE(held->Parent(), nullptr) << "it is held, not left lying in the world";
    }
    instrument->DisableSkill();
    world.StepFrames(1);
    EXPECT_FALSE(instrument->InstrumentObject) << "put away when the song ends";
}

TEST_F(ZoneToolsTest, TheMagnifyingGlassShowsTheChambersHiddenRune) {
    engine::Object& rune = Enter(content::CavesScene, "HiddenRune", {0.0f, -1.0f, 0.0f});
    // Read before the lens appears; without it, a rune that was visible all along would pass the
    // last check.
    EXPECT_LT(rune.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f) << "hidden to the bare eye";
    world.StepSeconds(2.0f); // the view settles on him
    // The lens is placed on the rune, not on the hero, who stands one unit below it.
    world.runtime.Instantiate(content::MagnifyingLensTemplate, rune.transform.Position());
    world.StepSeconds(2.5f);
    EXPECT_GT(rune.GetComponent<engine::SpriteRenderer>()->color.a, 0.9f) << "under the lens it shows";
}

TEST_F(ZoneToolsTest, TheCameraOpensTheHubsPhotoWindow) {
    hero->UseTool(Enums::TypeOfTool::Camera, *Tool(Enums::TypeOfTool::Camera));
    world.StepFrames(1);
    PhotoModeWindow* window = GameController::Instance()->photoWindow.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isItOpen);
    EXPECT_TRUE(window->OptionsButons->ActiveSelf());
    window->CLoseWindow();
}

TEST_F(ZoneToolsTest, OnePressOfTheUseKeyUsesTheToolInHandOnce) {
    // The use key works on the stack in hand, so this test needs a real item in the bag, then
    // selected by the same id. If it cannot be added, the test ends here.
    ASSERT_TRUE(hero->inventory->AddItem(content::FindItem(54), 1, false, false));
    hero->currentSelectedItem = hero->inventory->GetItemById(54);
    int opened = 0;
    // Only the one entry counts; other requests add zero. The subscription is declared after the
    // counter that its callback refers to, so it is destroyed first.
    const engine::Subscription counting = hero->photoSkill->WorkRequested.Subscribe(
        [&opened](std::string_view entry) { opened += entry == "OpenCameraOptions" ? 1 : 0; });
    hero->OnUseItemRequested.Invoke();
    world.StepFrames(1);
    // Twice would open the camera twice, or put the glass down as soon as it is taken out.
    EXPECT_EQ(opened, 1);
}

TEST_F(ZoneToolsTest, AResumedBagPutsItsFirstStackInHand) {
    ItemsInventory& bag = *hero->inventory;
    // Bag and hand are both emptied, so that whatever is in hand afterwards was put there by
    // SetUpInventory.
    bag.ClearIventory();
    hero->currentSelectedItem.reset();
    // IDItem is the item's id minus one: the shovel, then the axe.
    bag.SetUpInventory({InventorySaveData{5, 1}, InventorySaveData{109, 1}}, false);
    ASSERT_NE(hero->currentSelectedItem, nullptr) << "the use key has something to use";
    EXPECT_EQ(hero->currentSelectedItem->Item()->name, "Shovel");

    // A stack still in the bag stays in hand through another rebuild.
    hero->currentSelectedItem = bag.GetItemById(110);
    // This list names only the shovel, yet the axe is expected to stay: the rebuild must not put
    // the first stack in hand when the hand already holds one from the bag.
    bag.SetUpInventory({InventorySaveData{5, 1}}, false);
    EXPECT_EQ(hero->currentSelectedItem->Item()->name, "Axe");
}

} // namespace
