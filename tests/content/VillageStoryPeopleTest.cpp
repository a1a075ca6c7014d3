#include "content/data/Items.h"
#include "content/data/OwlQuests.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/MicryHideAndSeek.h"
#include "content/scenes/overworld/PistachioWalk.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/scenes/overworld/TicketSeller.h"
#include "content/scenes/overworld/VillageOwl.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/shop/OpenEzraTicketsUI.h"
#include "items/shop/ShopController.h"
#include "npc/helpers/MoveNPCToPos.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "quests/story/StoryMarkerRecords.h"
#include "tests/content/PackRoadTest.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class VillageStoryPeopleTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        // Eight in the morning, with the Owl out in its garden.
        TimeController* clock = hub->GetTimeController();
        ASSERT_NE(clock, nullptr);
        clock->minutesPerSecond = 0.0f;
        clock->SetTime(8);
    }
    void EnterVillage() {
        EnterScene(content::VillageScene, 0.5f);
        StartPlay();
    }
    void Press(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
    }
    // Plays on with a press of the talk key now and then, as a player reads the lines.
    void ReadOn(float seconds) {
        for (float played = 0.0f; played < seconds; played += 0.5f) {
            Press(engine::Key::Space);
            world.StepSeconds(0.45f);
        }
    }
    void Interact(const std::string& name, const char* spot = nullptr) {
        engine::Object* object = world.runtime.Find(name);
        ASSERT_NE(object, nullptr) << name;
        hero->npcNameToInteract = name; // as its talk zone names it when he walks up
        if (spot) {
            engine::Transform* child = object->transform.Find(spot);
            ASSERT_NE(child, nullptr) << spot;
            object = &child->GetObject();
        }
        InteractionSource* source = object->GetComponent<InteractionSource>();
        ASSERT_NE(source, nullptr) << name;
        source->InteractionReceived.Invoke();
    }
    void Done(const char* quest) { SaveData::current().NPCQuestData.push_back({quest, 1}); }
    engine::Object* FindAny(const std::string& name) const {
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name) return object;
        return nullptr;
    }
    std::string Log() const {
        std::string text;
        for (const engine::LogEntry& entry : world.log.Entries())
            text += entry.message + "\n";
        return text;
    }
    bool IsDone(const std::string& quest) const {
        for (const NpcQuestSaveData& record : SaveData::current().NPCQuestData)
            if (record.IDKey == quest) return record.IsItDone != 0;
        return false;
    }
};

// The Owl's news of the moles is a quest whose reward raises the moles' scene event: the record 62
// is written and their hills show in the village.
TEST_F(VillageStoryPeopleTest, TheOwlsNewsOfTheMolesRaisesTheirSceneEvent) {
    Done(content::OwlGatherQuestId);
    EnterVillage();
    engine::Object* hills = FindAny("MoleHills");
    ASSERT_NE(hills, nullptr);
    EXPECT_FALSE(hills->ActiveSelf());
    Interact(content::OwlName, "TalkSpot");
    ReadOn(25.0f);
    EXPECT_TRUE(IsDone(content::OwlMolesQuestId));
    EXPECT_TRUE(
        StoryMarkerRecords::Has(SaveData::current().Dungeonquest, StoryMarkerRecords::MolesDiscovered));
    EXPECT_TRUE(hills->ActiveSelf());
}

// The Owl's last request, an apple for Hanzo, sends the hero into Hanzo's house, where Hanzo's
// stand-in walks in, puts book 3 back, the hero walks to it and the reading window opens on it;
// then the house's own Hanzo stands at his place and the hero is his own again.
TEST_F(VillageStoryPeopleTest, TheOwlsAppleForHanzoEndsInTheHouseTutorial) {
    Done(content::OwlGatherQuestId);
    Done(content::OwlMolesQuestId);
    SaveData::current().HanzoBooksData.push_back({3, 1, 1, 0});
    EnterVillage();
    ASSERT_TRUE(hero->inventory->AddItem(content::FindItem(2), 1, false, false));
    Interact(content::OwlName, "TalkSpot");
    ReadOn(4.0f);
    Press(engine::Key::F4);
    ReadOn(16.0f);
    EXPECT_TRUE(IsDone(content::OwlHanzoQuestId)) << Log();
    world.StepSeconds(1.0f);
    ASSERT_EQ(world.runtime.Scenes().ActiveScene()->Name(), content::HanzoHouseScene);
    EXPECT_TRUE(world.log.Contains("Hanzo's book tutorial is over") || hub->tutorialHanzoHouseActive);
    ReadOn(30.0f);
    EXPECT_TRUE(world.log.Contains("Hanzo's book tutorial is over"));
    EXPECT_FALSE(hub->tutorialHanzoHouseActive);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookReturned, 1);
    HanzoBooksWindowController* reading = hub->hanzoBookController.Get();
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(reading->isItOpen);
    reading->CloseWindow();
    world.StepSeconds(8.0f);
    engine::Object* standIn = FindAny("HanzoTutorialHanzo");
    engine::Object* hanzo = world.runtime.Find("Hanzo");
    ASSERT_TRUE(standIn && hanzo);
    EXPECT_FALSE(standIn->ActiveSelf());
    EXPECT_TRUE(hanzo->ActiveSelf());
    EXPECT_TRUE(hero->Enabled());
    EXPECT_TRUE(hero->allowOpenUI());
}

// The first pass by the pond plays Pistachio's walk to Hanzo's portrait and gives the hero back;
// the next visit finds Pistachio standing by the portrait and plays nothing.
TEST_F(VillageStoryPeopleTest, PistachiosWalkPlaysOnceAndGivesTheHeroBack) {
    EnterVillage();
    engine::Object* trigger = world.runtime.Find("PistachioTrigger");
    ASSERT_NE(trigger, nullptr);
    hero->GetTransform().SetPosition(trigger->transform.Position());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hero->Enabled()) << "held by his controller switched off";
    world.StepSeconds(16.0f);
    EXPECT_TRUE(world.log.Contains("Pistachio stays by Hanzo's portrait"));
    EXPECT_TRUE(hero->Enabled());
    EXPECT_TRUE(hero->allowOpenUI());

    EnterScene(content::ForestScene, 1.0f);
    EnterScene(content::VillageScene, 0.5f);
    EXPECT_EQ(world.runtime.Find("PistachioTrigger"), nullptr);
    engine::Object* turtle = world.runtime.Find(content::PistachioName);
    ASSERT_NE(turtle, nullptr);
    EXPECT_TRUE(turtle->ActiveSelf());
}

// The ticket seller opens the hub's ticket shop, which sells the tower ticket; its board opens
// the tickets' window and the close input shuts it; the seller faces the road.
TEST_F(VillageStoryPeopleTest, TheTicketSellerSellsTicketsAndItsBoardTellsWhatTheyDo) {
    EnterVillage();
    engine::Object* seller = world.runtime.Find(content::TicketSellerName);
    ASSERT_NE(seller, nullptr);
    EXPECT_TRUE(seller->ActiveSelf());
    EXPECT_EQ(seller->GetComponent<Movement>()->CurrentFacingHorizontal(), Enums::Direction::Left);

    hero->coins(50);
    Interact("TicketStall", "Interaction");
    ReadOn(8.0f);
    ShopController* tickets = hub->shopEzraTickets.Get();
    ASSERT_NE(tickets, nullptr);
    EXPECT_TRUE(tickets->isItOpen) << Log();
    tickets->CheckIfCanBuy();
    world.StepSeconds(0.5f);
    tickets->BuyItems();
    world.StepSeconds(4.0f);
    EXPECT_EQ(SaveData::current().isTicketOnBag, 1) << Log();
    if (tickets->isItOpen) tickets->CloseWindow();
    world.StepSeconds(2.0f);
    // With the ticket in the bag the stall opens nothing.
    Interact("TicketStall", "Interaction");
    ReadOn(6.0f);
    EXPECT_FALSE(tickets->isItOpen);

    Interact("TicketBoard");
    world.StepFrames(2);
    OpenEzraTicketsUI* board = world.runtime.Find("TicketBoard")->GetComponent<OpenEzraTicketsUI>();
    EXPECT_TRUE(board->IsOpen());
    Press(engine::Key::Escape);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(board->IsOpen());
    EXPECT_TRUE(hero->allowOpenUI());
}

// Micry hides see-through with its hint mark shown, stays hidden across a load, and found, comes
// back solid to its spot.
TEST_F(VillageStoryPeopleTest, MicryHidesSeeThroughAcrossALoadAndIsFound) {
    SaveData::current().tutorialCameleonComplete = 1; // the plain game, after its tutorial
    EnterVillage();
    engine::Object* micry = world.runtime.Find(content::MicryName);
    engine::Object* hint = FindAny("MicryHint");
    ASSERT_TRUE(micry && hint);
    const engine::Vector3 home = micry->transform.Position();
    auto alpha = [&] { return micry->GetComponentInChildren<engine::SpriteRenderer>()->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Interact(content::MicryName);
    world.StepSeconds(1.5f);
    EXPECT_EQ(SaveData::current().isOnMicryGame, 1);
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f);
    EXPECT_TRUE(hint->ActiveSelf());
    const engine::Vector3 hidden = world.runtime.Find("MicryHidingPlace")->transform.Position();
    EXPECT_NEAR(micry->transform.Position().y, hidden.y, 1e-3f);

    EnterScene(content::ForestScene, 1.0f);
    EnterScene(content::VillageScene, 0.5f);
    micry = world.runtime.Find(content::MicryName);
    ASSERT_NE(micry, nullptr);
    EXPECT_NEAR(micry->transform.Position().y, hidden.y, 1e-3f);
    EXPECT_NEAR(alpha(), 0.2f, 1e-4f);
    EXPECT_TRUE(FindAny("MicryHint")->ActiveSelf());

    Interact(content::MicryName);
    world.StepSeconds(1.5f);
    EXPECT_EQ(SaveData::current().isOnMicryGame, 0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FALSE(FindAny("MicryHint")->ActiveSelf());
    EXPECT_NEAR(micry->transform.Position().y, home.y, 1e-3f);
}

} // namespace
