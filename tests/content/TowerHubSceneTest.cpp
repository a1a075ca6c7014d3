#include "content/art/ArtLibrary.h"
#include "content/data/Items.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "content/scenes/tower/ScenesTowerHub.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/SpriteNumber.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "tests/content/TowerHubRoadTest.h"
#include "tower/blocks/Door.h"
#include "tower/elevator/TowerSelectionController.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "tower/hub/TowerHubController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The tower's hub as the pack builds it, entered on a floor the save has prepared.
class TowerHubSceneTest : public TowerHubRoadTest {
protected:
    // Up the hall from the front of the floor door, as far as the stairs take him.
    void WalkNorth(float seconds) {
        hero->GetObject().transform.SetPosition({-27.0f, 54.4f, 0.0f});
        world.StepFrames(2);
        inject.PressKey(engine::Key::W);
        world.StepSeconds(seconds);
        inject.ReleaseKey(engine::Key::W);
        world.StepSeconds(1.5f);
    }

    // The floor's item in the bag, chosen, and used at the pedestal.
    void Feed(TowerHubController& statue, const TowerData::RoomData& floor) {
        ASSERT_NE(floor.CompletionItem, nullptr);
        ItemsInventory& bag = *hero->inventory;
        ASSERT_TRUE(bag.AddItem(floor.CompletionItem, floor.CompletionItemQuantity, true, false));
        hero->currentSelectedItem = bag.GetItemByItemData(floor.CompletionItem.get());
        statue.CheckIfPlayerEnterItemBase();
        hub->eventOnUseItem.Invoke();
        statue.CheckIfPlayerExitItemBase();
    }

    // The freed villager's lines, passed with a key every second (a first press on a line still
    // typing shows it whole) until the burst's sequence is over.
    void ReadLines(const TowerHubController& statue) {
        for (int press = 0; press < 20 && statue.IsExploding(); ++press) {
            world.StepSeconds(1.0f);
            inject.PressKey(engine::Key::Space);
            world.StepFrames(2);
            inject.ReleaseKey(engine::Key::Space);
            world.StepFrames(2);
        }
    }

    engine::InputInjector inject{world.runtime};
};

// A floor freed on an earlier visit keeps its way up open when the hub is built anew for it.
TEST_F(TowerHubSceneTest, TheStairsOfACompletedFloorLeadUpAfterAFreshSetUp) {
    Record(17, 1, 1, 1);
    TowerHubController* tower = EnterHub(17);
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->HubIndex, 17);
    ASSERT_TRUE(tower->roomDoor);
    engine::Object* leaf = tower->roomDoor->doorObject.Get();
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "the completed floor's door stands open";
    WalkNorth(2.5f);
    EXPECT_EQ(hub->RoomSaveIndex, 18) << "the hero climbed the stairs to the next floor";
    EXPECT_EQ(tower->HubIndex, 18);
}

// A floor whose statue still stands keeps its door shut, so the stairs stay out of reach.
TEST_F(TowerHubSceneTest, TheStairsOfAFloorNotYetFreedStayShut) {
    Record(17, 1, 0, 1);
    TowerHubController* tower = EnterHub(17);
    ASSERT_NE(tower, nullptr);
    WalkNorth(2.5f);
    EXPECT_EQ(hub->RoomSaveIndex, 17);
}

// In the pictures' chapter the hub's elevator offers no ride to the pictures room the pack does not
// build: the hall is never rebuilt as a floor of that index, and no record of it is written.
TEST_F(TowerHubSceneTest, TheElevatorRidesToNoPicturesRoomInItsChapter) {
    SaveData::current().currentChapter = 6;
    Record(15, 1, 1, 1);
    TowerHubController* tower = EnterHub(14);
    ASSERT_NE(tower, nullptr);
    TowerSelectionController* elevator = world.runtime.FindObjectOfType<TowerSelectionController>();
    ASSERT_NE(elevator, nullptr);
    elevator->setWindow(true);
    ASSERT_FALSE(elevator->Rules().Entries().empty());
    EXPECT_FALSE(elevator->Rules().Entries().front().glowing);
    elevator->ChangeFloor(69);
    world.StepSeconds(8.0f);
    EXPECT_EQ(hub->RoomSaveIndex, 14);
    EXPECT_EQ(tower->HubIndex, 14);
    EXPECT_FALSE(TowerQuestRecords::Exists(SaveData::current().Dungeonquest, 69));
    elevator->closeWindow();
}

// The floor's number on the pedestal's plate and the hearts a door asks for on its sign are drawn in
// brass digits, as a player reads them.
TEST_F(TowerHubSceneTest, ThePlatesShowTheFloorsNumberAndTheHeartsItsDoorAsksFor) {
    const struct {
        int floor;
        const char* number;
        const char* hearts; // "" for a floor with no heart door
    } cases[] = {{14, "1", ""}, {16, "3", "3"}, {17, "4", ""}, {40, "27", "20"}, {45, "32", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        SaveData::current().Dungeonquest.clear();
        TowerHubController* tower = EnterHub(c.floor);
        ASSERT_NE(tower, nullptr);
        ASSERT_TRUE(tower->roomTextPedestal);
        EXPECT_EQ(tower->roomTextPedestal->Shown(), c.number);
        for (std::size_t i = 0; i < tower->roomTextPedestal->places.size(); ++i) {
            const engine::SpriteRenderer* place = tower->roomTextPedestal->places[i].Get();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->GetObject().ActiveInHierarchy(), i < std::string(c.number).size());
            if (i < std::string(c.number).size()) {
                ASSERT_NE(place->sprite, nullptr);
                EXPECT_EQ(place->sprite, content::art::Art(std::string("Hub.Digit.") + c.number[i]));
            }
        }
        ASSERT_TRUE(tower->heartDoors);
        const SpriteNumber* hearts = tower->heartDoors->textQntScen.Get();
        ASSERT_NE(hearts, nullptr);
        EXPECT_EQ(hearts->GetObject().ActiveInHierarchy(), *c.hearts != '\0');
        if (*c.hearts) {
            EXPECT_EQ(hearts->Shown(), c.hearts);
        }
    }
}

// Every floor of the tower names an item of the pack, drawn, for its statue: without one the statue
// can never break and the floors above stay out of reach on foot.
TEST_F(TowerHubSceneTest, EveryFloorHasADrawnCompletionItem) {
    const auto tower = engine::Resources::Load<TowerData>("Tower/TowerData");
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->Rooms.size(), 32u);
    for (const TowerData::RoomData& floor : tower->Rooms) {
        SCOPED_TRACE(floor.SaveIndex);
        ASSERT_NE(floor.CompletionItem, nullptr);
        EXPECT_FALSE(ItemDataSaveController::IsPlaceholder(*floor.CompletionItem))
            << floor.CompletionItem->name;
        EXPECT_NE(floor.CompletionItem->sprite, nullptr);
        EXPECT_GE(floor.CompletionItemQuantity, 1);
    }
}

// On every floor, solved and its item in the bag, using the item at the pedestal breaks the statue.
TEST_F(TowerHubSceneTest, FeedingEachFloorsItemBreaksItsStatue) {
    const auto tower = engine::Resources::Load<TowerData>("Tower/TowerData");
    ASSERT_NE(tower, nullptr);
    for (const TowerData::RoomData& floor : tower->Rooms) {
        SCOPED_TRACE(floor.SaveIndex);
        SaveData::current().Dungeonquest.clear();
        Record(floor.SaveIndex, 1, 0, 1);
        TowerHubController* statue = EnterHub(floor.SaveIndex);
        ASSERT_NE(statue, nullptr);
        ASSERT_NE(floor.CompletionItem, nullptr);
        ASSERT_NO_FATAL_FAILURE(Feed(*statue, floor));
        EXPECT_TRUE(statue->StatueExploted);
        EXPECT_TRUE(TowerQuestRecords::IsStatueShown(SaveData::current().Dungeonquest, floor.SaveIndex));
        EXPECT_FALSE(hero->inventory->ContainsItemData(floor.CompletionItem.get()));
        world.StepSeconds(12.0f);
        hero->currentSelectedItem = nullptr;
    }
}

// A room that cages no reward lays its floor's item out once it is done, while the floor's statue
// stands and the bag holds none of it (also for a room solved before it had a prize to lay out).
TEST_F(TowerHubSceneTest, ARoomWithoutACageLaysOutItsFloorsItemWhileTheStatueWaits) {
    const std::shared_ptr<ItemData> quill = content::FindItem(content::GildedQuillItemId);
    ASSERT_NE(quill, nullptr);
    const struct {
        const char* behaviour;
        int done, statue, taken;
        bool inBag, shown;
    } cases[] = {
        {"not solved yet", 0, 0, 0, false, false},
        {"solved, not taken", 1, 0, 0, false, true},
        {"solved and taken, then sold", 1, 0, 1, false, true},
        {"in the bag already", 1, 0, 1, true, false},
        {"the statue has it", 1, 1, 1, false, false},
    };
    hub->currentSaveFileIndex = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SaveData::current().Dungeonquest.clear();
        Record(content::BookPuzzleRoomIndex, c.done, c.statue, c.taken);
        if (const auto held = hero->inventory->GetItemByItemData(quill.get()))
            hero->inventory->ConsumeItem(quill, held->Quantity(), true);
        if (c.inBag) {
            ASSERT_TRUE(hero->inventory->AddItem(quill, 1, true, false));
        }
        EnterScene(content::BookPuzzleScene, 0.5f);
        const engine::Object* prize = nullptr;
        for (const ItemSource* source : world.runtime.FindObjectsOfType<ItemSource>(true))
            if (source->GetObject().name == "FloorPrize") prize = &source->GetObject();
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->ActiveSelf(), c.shown);
    }
}

// The toucan's star is its floor's completion item: taking it puts the sea star in the bag, once.
TEST_F(TowerHubSceneTest, TheToucansStarPutsItsFloorsItemInTheBagOnce) {
    const std::shared_ptr<ItemData> star = content::FindItem(content::SeaStarItemId);
    ASSERT_NE(star, nullptr);
    hub->currentSaveFileIndex = 1;
    EnterScene(content::ToucanPuzzleScene, 0.5f);
    engine::Object* prize = world.runtime.Find("Star");
    ASSERT_NE(prize, nullptr);
    InteractionSource* take = prize->GetComponent<InteractionSource>();
    ASSERT_NE(take, nullptr);
    take->InteractionReceived.Invoke();
    take->InteractionReceived.Invoke(); // a second press while the room ends
    const auto held = hero->inventory->GetItemByItemData(star.get());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Quantity(), 1);
    EXPECT_TRUE(
        TowerQuestRecords::IsItemTaken(SaveData::current().Dungeonquest, content::ToucanPuzzleRoomIndex));
}

// The musician's board stands in the first board hall: freeing its floor makes her cutscene possible.
TEST_F(TowerHubSceneTest, TheBoardHallsRescueMakesTheMusiciansCutscenePossible) {
    const auto tower = engine::Resources::Load<TowerData>("Tower/TowerData");
    ASSERT_NE(tower, nullptr);
    const TowerData::RoomData* floor = tower->FindBySaveIndex(content::BoardHallRoomIndex);
    ASSERT_NE(floor, nullptr);
    Record(floor->SaveIndex, 1, 0, 1);
    TowerHubController* statue = EnterHub(floor->SaveIndex);
    ASSERT_NE(statue, nullptr);
    ASSERT_NO_FATAL_FAILURE(Feed(*statue, *floor));
    world.StepSeconds(10.0f);
    ReadLines(*statue);
    world.StepSeconds(2.0f);
    int possible = 0;
    for (const CinematicSaveData& record : SaveData::current().CinematicsSavedData)
        if (record.CinematicID == "DorothyCinematic" && record.CanDoneCinematic == 1) ++possible;
    EXPECT_EQ(possible, 1);
    EXPECT_TRUE(hub->showInstrumnetCutscene);
    EXPECT_TRUE(hub->showCraftyCutsene);
}

} // namespace
