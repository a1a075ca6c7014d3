/*
 * Plays a blocker room through live objects: the fixture wires the controller, statues, door,
 * camera and line, enters by a floor number and hands items over through the give window. Enter
 * has to run before Give, Record or Shows, because it builds the room and fills the pointers they
 * use. A test that needs an earlier visit pushes its record into the current SaveData before
 * Enter. The checks between timed steps pin the order in which a gift is saved, the hero released,
 * the camera shown and the door opened.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/LineRendererDrawer.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "quests/give/NPCInteractionWindow.h"
#include "tests/tower/TowerRig.h"
#include "tower/blockers/BlockerRoomData.h"
#include "tower/blockers/BlockerRoomOfferingController.h"
#include "tower/blockers/BlockerRoomOfferingStatue.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each item gets a sprite object of its own, so comparing sprites is enough to tell which item a
// statue displays.
std::shared_ptr<ItemData> Item(int id, const std::string& name) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->name = name;
    item->sprite = std::make_shared<engine::Sprite>();
    return item;
}

// A blocker room's statues, its door, camera and line. The data holds two rooms: the first takes
// either fish (one statue), the second asks for an apple and a pearl (two statues); floor 14 leads
// into the first, floor 16 into the second. The hero carries a trout, a carp, an apple and a pearl.
class BlockerRoomOfferingTest : public ::testing::Test {
protected:
    // A record stores the given item by its id: the 22 written out in the completed-room test is
    // this carp.
    std::shared_ptr<ItemData> trout = Item(21, "Trout"), carp = Item(22, "Carp");
    std::shared_ptr<ItemData> apple = Item(2, "Apple"), pearl = Item(12, "Pearl");
    TestWorld world;
    // Declared after the world because members are initialised in order and the rig is built from
    // it.
    TowerRig rig{world};
    // From here on the pointers own nothing: the objects are made through the world. SetUp fills
    // window and box, and Enter fills the others, so they are null or empty until then.
    BlockerRoomOfferingController* room = nullptr;
    std::vector<BlockerRoomOfferingStatue*> statues;
    std::vector<engine::Object*> stands;
    Door* door = nullptr;
    engine::Object* leaf = nullptr;
    engine::Object* doorCamera = nullptr;
    engine::Object* statuesTrigger = nullptr;
    engine::LineRenderer* line = nullptr;
    NPCInteractionWindow* window = nullptr;
    engine::Object* box = nullptr;

    // Enter hands the window to neither the controller nor the statues; the hub is the link set up
    // for it here, before any room exists.
    void SetUp() override {
        window = &world.CreateObject("GiveItemWindow").AddComponent<NPCInteractionWindow>();
        rig.hub->npcInteractionWindow = engine::Ref<NPCInteractionWindow>(window);
        box = &world.CreateObject("SelectionBox");
        window->selectionBox = engine::Ref<engine::Object>(box);
        // One of each, so a single gift empties the bag of that item and ContainsItemData turns
        // false for it.
        for (const auto& item : {trout, carp, apple, pearl})
            rig.bag->AddItem(item, 1, false, false);
    }

    void Enter(int floor) {
        // Set before the room is activated, since the floor decides which blocker room is meant:
        // 16 gives index 1 and 14 gives index 0.
        rig.hub->RoomSaveIndex = floor;
        auto tower = std::make_shared<TowerData>();
        // A new TowerData already holds its floors, so only the two blocker fields are
        // overwritten. Floors other than 14 and 16 also get index 0, but with haveNextBlockerRoom
        // false.
        for (TowerData::RoomData& f : tower->Rooms) {
            f.haveNextBlockerRoom = f.SaveIndex == 14 || f.SaveIndex == 16;
            f.nextBlockerRoomIndex = f.SaveIndex == 16 ? 1 : 0;
        }
        auto data = std::make_shared<BlockerRoomData>();
        data->Rooms.resize(2);
        data->Rooms[0].StatuesOnRoom = 1;
        // The data names just the trout; the carp is known to the room through fish2 on the
        // controller.
        data->Rooms[0].ItemsNeeded = {trout};
        data->Rooms[1].StatuesOnRoom = 2;
        data->Rooms[1].ItemsNeeded = {apple, pearl};

        engine::Object& root = world.CreateObject("BlockerRoom");
        // Kept inactive until every reference below is set. Activating it earlier would start the
        // controller with its statues, door and line still empty.
        root.SetActive(false);
        room = &root.AddComponent<BlockerRoomOfferingController>();
        room->towerData = tower;
        room->blockerRoomData = data;
        room->fish1 = trout;
        room->fish2 = carp;
        for (int k = 0; k < 5; ++k) {
            engine::Object& stand = world.CreateObject("Stand" + std::to_string(k));
            // The stands lie at x = 0, 2, 4, 6 and 8, so an x value alone identifies the stand a
            // statue was moved to.
            stand.transform.SetPosition({static_cast<float>(k) * 2.0f, 0.0f, 0.0f});
            room->statuePosiblePositions[static_cast<size_t>(k)] = engine::Ref<engine::Object>(&stand);
            stands.push_back(&stand);
        }
        // All three statues are wired whatever the room asks for; putting the surplus away is the
        // controller's work.
        for (int k = 0; k < 3; ++k) {
            engine::Object& body = world.CreateObject("Statue" + std::to_string(k));
            body.AddComponent<engine::SpriteRenderer>();
            BlockerRoomOfferingStatue& statue = body.AddComponent<BlockerRoomOfferingStatue>();
            statue.completedSprite = std::make_shared<engine::Sprite>();
            // The displays sit on child objects, so the item can be hidden while the statue itself
            // stays active. Shows reads that child's active flag.
            statue.itemDisplay = engine::Ref<engine::SpriteRenderer>(
                &body.CreateChild("Shown").AddComponent<engine::SpriteRenderer>());
            statue.itemDisplayLens = engine::Ref<engine::SpriteRenderer>(
                &body.CreateChild("Lens").AddComponent<engine::SpriteRenderer>());
            statue.interaction = engine::Ref<engine::Object>(&body.CreateChild("Interaction"));
            room->statues[static_cast<size_t>(k)] = engine::Ref<BlockerRoomOfferingStatue>(&statue);
            statues.push_back(&statue);
        }
        engine::Object& doorRoot = world.CreateObject("Door");
        // The leaf is a child of the door's object: hiding it opens the way while the Door
        // component's own object stays active.
        leaf = &doorRoot.CreateChild("Leaf");
        door = &doorRoot.AddComponent<Door>();
        door->doorObject = engine::Ref<engine::Object>(leaf);
        room->door = engine::Ref<Door>(door);
        doorCamera = &world.CreateObject("DoorCamera");
        // Off from the start, so a test that finds it on knows the opening sequence did it.
        doorCamera->SetActive(false);
        room->focusDoorCamera = engine::Ref<engine::Object>(doorCamera);
        statuesTrigger = &world.CreateObject("StatuesTrigger");
        room->statuesCameraTrigger = engine::Ref<engine::Object>(statuesTrigger);
        engine::Object& lineObject = world.CreateObject("Line");
        line = &lineObject.AddComponent<engine::LineRenderer>();
        // Three points make the full line, so a PositionCount below 3 means that it is still being
        // drawn.
        line->SetPositions({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}});
        LineRendererDrawer& drawer = lineObject.AddComponent<LineRendererDrawer>();
        drawer.lineRenderer = engine::Ref<engine::LineRenderer>(line);
        room->levelLines.emplace_back(&drawer);
        // Everything is wired by now; the frame after it lets the work of the first frame finish
        // before a test looks.
        root.SetActive(true);
        world.StepFrames(1);
    }

    // Opens the statue's window, picks the bag cell holding the item and confirms it.
    void Give(int statue, const std::shared_ptr<ItemData>& item) {
        statues[static_cast<size_t>(statue)]->TryGiveItem();
        // The cell is looked up by item because the bag's contents change with each gift. If no
        // cell holds the item, nothing is selected here and ConfirmItem still runs, so give only
        // what the bag holds.
        for (int cell = 0; cell < static_cast<int>(window->cells.size()); ++cell)
            if (window->cells[static_cast<size_t>(cell)]->Item() == item.get()) window->SelectCell(cell);
        window->ConfirmItem();
    }
    // Needs at least one record, as back() on an empty vector is undefined. Entering a room
    // provides it, and each test deals with one room, so the last record is that room's.
    const BlockerOfferingSaveData& Record() const { return SaveData::current().BlockerRoomsSaveData.back(); }
    bool Shows(int statue, const std::shared_ptr<ItemData>& item) const {
        const BlockerRoomOfferingStatue& s = *statues[static_cast<size_t>(statue)];
        // Both halves count: a hidden display may already carry the right sprite.
        return s.itemDisplay->GetObject().ActiveSelf() && s.itemDisplay->sprite == item->sprite;
    }
};

} // namespace

TEST_F(BlockerRoomOfferingTest, TwoStatuesStandAtTheSecondAndFourthPlacesAndTheThirdIsPutAway) {
    Enter(16);
    EXPECT_EQ(room->CurrentId(), 1);
    // Two statues take stands 1 and 3, counted from 0, which puts them at x = 2 and x = 6.
    EXPECT_EQ(statues[0]->GetTransform().Position().x, stands[1]->transform.Position().x);
    EXPECT_EQ(statues[1]->GetTransform().Position().x, stands[3]->transform.Position().x);
    EXPECT_FALSE(statues[2]->GetObject().ActiveSelf());
    EXPECT_EQ(statues[0]->requiredItem, apple);
    EXPECT_EQ(statues[1]->itemDisplayLens->sprite, pearl->sprite);
    ASSERT_EQ(SaveData::current().BlockerRoomsSaveData.size(), 1u);
    EXPECT_EQ(Record().id, 1);
    // Entering alone creates the record; the list of done statues stays empty until the first gift
    // is completed.
    EXPECT_TRUE(Record().statuesCompleted.empty());
}

TEST_F(BlockerRoomOfferingTest, TheRoomIsSavedStatueByStatueAndTheLastOpensTheDoorOnCamera) {
    Enter(16);
    // The second statue goes first on purpose: its save has to put a 0 in front for the statue not
    // yet served, giving {0, 1}.
    Give(1, pearl);
    EXPECT_TRUE(statues[1]->isRunningRoutine);
    world.StepSeconds(3.1f);
    EXPECT_EQ(Record().isCompleted, 0);
    EXPECT_EQ(Record().statuesCompleted, (std::vector<int>{0, 1}));
    EXPECT_FALSE(rig.bag->ContainsItemData(pearl.get()));
    EXPECT_TRUE(Shows(1, pearl));
    EXPECT_FALSE(window->isItOpen);
    // 5.7 s after the gift the statue's hold on the hero is gone. At 3.1 s the gift was already
    // saved and shown, so saving does not wait for the release.
    world.StepSeconds(2.6f);
    EXPECT_FALSE(rig.Holds(std::string(BlockerRoomOfferingStatue::HeroKey)));
    // One of two statues is done, so the door has to stay shut.
    EXPECT_TRUE(leaf->ActiveSelf());

    Give(0, apple);
    world.StepSeconds(3.1f);
    // The room is saved as completed while the door sequence is still to come, so the record does
    // not depend on the camera or the door finishing.
    EXPECT_EQ(Record().isCompleted, 1);
    EXPECT_EQ(Record().statuesCompleted, (std::vector<int>{1, 1}));
    // The controller holds the hero under a key of its own, apart from the statue's, until the
    // door sequence ends.
    EXPECT_TRUE(rig.Holds(std::string(BlockerRoomOfferingController::HeroKey)));
    EXPECT_FALSE(statuesTrigger->ActiveSelf());
    // Counted from the gift, the camera is on at 4.1 s; by 5.7 s it is off again, the door is open
    // and the hero is free.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(doorCamera->ActiveSelf());
    world.StepSeconds(1.6f);
    EXPECT_FALSE(doorCamera->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveSelf());
    EXPECT_FALSE(rig.Holds(std::string(BlockerRoomOfferingController::HeroKey)));
    EXPECT_EQ(line->PositionCount(), 3);
}

TEST_F(BlockerRoomOfferingTest, AWrongItemIsRefusedAndTheWindowStaysOpen) {
    Enter(16);
    // The pearl is wanted in this room, but by the other statue: each statue answers for its own
    // item only.
    Give(0, pearl);
    EXPECT_TRUE(window->isItOpen);
    EXPECT_FALSE(statues[0]->isRunningRoutine);
    EXPECT_TRUE(statues[0]->itemSelectorIsShaking);
    EXPECT_EQ(rig.Played(BlockerRoomOfferingStatue::DenySound), 0); // refused without a sound
    Give(0, pearl);                                                 // a shake already running is not doubled
    // Long enough for the shake to end, even after the second refusal.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(statues[0]->itemSelectorIsShaking);
    // The box was created without a position, so its resting place is zero.
    EXPECT_EQ(box->transform.LocalPosition(), engine::Vector3{}); // put back where it was
    // A refusal leaves the hero held with the window open; closing it is what releases him, and
    // the pearl stays in the bag.
    window->CloseWindow();
    EXPECT_FALSE(rig.Holds(std::string(BlockerRoomOfferingStatue::HeroKey)));
    EXPECT_TRUE(rig.bag->ContainsItemData(pearl.get()));
}

TEST_F(BlockerRoomOfferingTest, TheFishRoomDeniesAnythingButAFishWithTheDenySound) {
    Enter(14);
    // The refusal itself is like the other room's; the sound is the difference, played once here
    // and not at all there.
    Give(0, apple);
    EXPECT_TRUE(window->isItOpen);
    EXPECT_FALSE(statues[0]->isRunningRoutine);
    EXPECT_EQ(rig.Played(BlockerRoomOfferingStatue::DenySound), 1);
}

TEST_F(BlockerRoomOfferingTest, TheFishRoomShowsTheFishGivenAndKeepsItInItsRecord) {
    Enter(14);
    Give(0, carp);
    world.StepSeconds(3.1f);
    EXPECT_TRUE(Shows(0, carp));
    EXPECT_EQ(Record().offeredItem, carp->id);
    EXPECT_FALSE(rig.bag->ContainsItemData(carp.get()));
    // Either fish would do, but only the one given leaves the bag.
    EXPECT_TRUE(rig.bag->ContainsItemData(trout.get()));
}

TEST_F(BlockerRoomOfferingTest, AHalfDoneRoomShowsItsDoneStatueAndStillAsksForTheOther) {
    // Reads as room 1, not completed, first statue done and second not. It must be in place before
    // Enter, which then takes it up instead of starting afresh.
    SaveData::current().BlockerRoomsSaveData.push_back({1, 0, {1, 0}});
    Enter(16);
    EXPECT_TRUE(statues[0]->IsDone());
    EXPECT_TRUE(Shows(0, apple));
    // A done statue loses its interaction, so it cannot be offered anything again.
    EXPECT_FALSE(statues[0]->interaction->ActiveSelf());
    EXPECT_FALSE(statues[1]->IsDone());
    EXPECT_TRUE(statues[1]->interaction->ActiveSelf());
    EXPECT_TRUE(leaf->ActiveSelf());
}

TEST_F(BlockerRoomOfferingTest, ACompletedRoomOpensAtOnceAndFillsItsLinesWithoutTheCamera) {
    // Room 0, completed, its one statue done and item 22, the carp, given. The data asks for the
    // trout, so showing the carp proves that the record was used.
    SaveData::current().BlockerRoomsSaveData.push_back({0, 1, {1}, 22});
    Enter(14);
    EXPECT_FALSE(leaf->ActiveSelf());
    EXPECT_FALSE(doorCamera->ActiveSelf());
    EXPECT_FALSE(statuesTrigger->ActiveSelf());
    EXPECT_TRUE(Shows(0, carp)); // the fish given in an earlier session
    // Even a finished room draws its line over a short time: incomplete after the first frame, all
    // three points 0.15 s later.
    EXPECT_LT(line->PositionCount(), 3);
    world.StepSeconds(0.15f);
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_FALSE(doorCamera->ActiveSelf());
}
