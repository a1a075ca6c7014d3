/*
 * Plays three quests around a mouse inside a small test world: wood that becomes a bench, a cage
 * it is released from, and a chest it wants a key for. The builders assemble a scene under an
 * inactive root, connect its parts and then activate it and step one frame, so components start
 * with their references in place. The parts meet in shared state: the current SaveData, where the
 * cage room's record decides what the house shows on load, and the hero's bag and holds. Timed
 * sequences are checked by stepping the clock to just before and just after a change.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/chests/Chest.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/mouse/MouseAskingKey.h"
#include "quests/mouse/MouseAskingWood.h"
#include "quests/mouse/MouseTrapped.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/RequestData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Serves both as the cage's RoomIndex and as the house's IndexToCheck. A Dungeonquest record with
// this ID and ShowedStatue 1 is what puts the mouse in the house, so the two must stay the same
// number.
constexpr int CageRoom = 82;
constexpr int HouseRoom = 83;

// Members are built in the order they are declared: the rig needs the world, and the bag reference
// needs the rig's hero. Moving bag above rig would bind it through an object that does not exist
// yet.
class MouseQuestsTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    ItemsInventory& bag = *rig.hero->inventory;
    // Shared with the components under test, so what they mark as completed can be read back here.
    // It is separate from SaveData, which matters in the relaunch test.
    std::shared_ptr<CompletedQuestsData> completed = std::make_shared<CompletedQuestsData>();
    std::shared_ptr<ItemData> wood = std::make_shared<ItemData>();
    std::shared_ptr<ItemData> key = std::make_shared<ItemData>();

    MouseQuestsTest() {
        wood->id = 1;
        wood->name = "Wood";
        key->id = 30;
        key->name = "Key";
    }

    // Builds a quest with a single request. The id is the key under which completion is looked up
    // later, as with "mouseWood" in the bench test.
    std::shared_ptr<QuestStatus> Request(const char* id, std::shared_ptr<ItemData> item, int quantity) {
        auto request = std::make_shared<RequestData>();
        request->requestedItem = std::move(item);
        request->requestedQuantity = quantity;
        auto quest = std::make_shared<QuestData>();
        quest->id = id;
        quest->requests = {request};
        return std::make_shared<QuestStatus>(quest);
    }
    // A missing entry counts as 0, so a stack that was used up and one that never existed read the
    // same.
    int InBag(int id) const {
        ItemsInventory::Entry entry = bag.GetItemById(id);
        return entry ? entry->Quantity() : 0;
    }
    // Sets the active flag explicitly. Dialogues and focus cameras are created switched off, so
    // finding one active later means that the quest turned it on.
    engine::Object& Child(engine::Object& root, const std::string& name, bool active = true) {
        engine::Object& child = root.CreateChild(name);
        child.SetActive(active);
        return child;
    }
    // Returns the first match, or null when the room has no record. The pointer leads into the
    // current save's own list, so read it at once and do not keep it while records are added or
    // the save is replaced.
    const TowerQuestSaveData* Record(int id) const {
        for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
            if (record.ID == id) return &record;
        return nullptr;
    }
    // Counts every match, because Record stops at the first one and would hide a duplicate.
    int RecordCount(int id) const {
        int count = 0;
        for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
            if (record.ID == id) ++count;
        return count;
    }

    // A set of handles to one built house. The objects belong to the world, so root, wood and
    // pieces must not be used after Close.
    struct House {
        engine::Object* root = nullptr;
        MouseAskingWood* wood = nullptr;
        engine::Object* pieces[5] = {};
        // Raised by the BenchBuilt listener that Open adds, so a test can tell one raise from two.
        int built = 0;
    };
    // Leaves the root inactive on purpose: a test can still add parts, such as the path home,
    // before Open starts the house.
    House MakeHouse() {
        House house;
        house.root = &world.CreateObject("MouseHouse");
        // Without this the components could start while their references are still empty.
        house.root->SetActive(false);
        MouseAskingWood& asking = house.root->AddComponent<MouseAskingWood>();
        asking.RoomIndex = HouseRoom;
        asking.IndexToCheck = CageRoom;
        asking.completedQuestsData = completed;
        asking.gameData = rig.data;
        asking.quest = Request("mouseWood", wood, 5);
        engine::Object& mouse = Child(*house.root, "Mouse");
        mouse.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        mouse.AddComponent<Movement>();
        asking.mouse = engine::Ref<NPCController>(&mouse.AddComponent<NPCController>());
        asking.bench = engine::Ref<engine::Object>(&Child(*house.root, "Bench"));
        asking.smoke = engine::Ref<engine::Object>(&Child(*house.root, "Smoke"));
        asking.thinkingDialogue = engine::Ref<engine::Object>(&Child(*house.root, "Thinking"));
        asking.woodDialogue = engine::Ref<engine::Object>(&Child(*house.root, "AskWood", false));
        asking.mouseFocusCamera = engine::Ref<engine::Object>(&Child(*house.root, "MouseCam", false));
        asking.chimneyFocusCamera = engine::Ref<engine::Object>(&Child(*house.root, "ChimneyCam", false));
        // Ties the five separately named fields to an index, so that the loop fills the field, the
        // pieces array and woodObjects in one order. Index 0 is wood1 in all three.
        engine::Ref<engine::Object>* slots[5] = {&asking.wood1, &asking.wood2, &asking.wood3, &asking.wood4,
                                                 &asking.wood5};
        for (int i = 0; i < 5; ++i) {
            house.pieces[i] = &Child(*house.root, "Wood" + std::to_string(i + 1));
            *slots[i] = engine::Ref<engine::Object>(house.pieces[i]);
            asking.woodObjects.emplace_back(house.pieces[i]);
        }
        house.wood = &asking;
        return house;
    }
    // The listener keeps a reference to the caller's House, so that variable must stay where it is
    // for as long as the event can be raised. This is why the house is passed by reference and not
    // by value.
    House& Open(House& house) {
        house.wood->BenchBuilt.AddListener([&house] { ++house.built; });
        house.root->SetActive(true);
        world.StepFrames(1);
        return house;
    }
    // Stands for the room being unloaded. The extra frame lets the destruction run its course
    // before a test looks at the result or builds the next house.
    void Close(House& house) {
        engine::Destroy(*house.root);
        world.StepFrames(1);
    }
};

TEST_F(MouseQuestsTest, TheWoodPiecesShownFollowTheCountGathered) {
    struct Case {
        int gathered;
        bool shown[5];
    };
    // A count n from 0 to 5 hides the first n pieces: 2 hides wood1 and wood2 and shows the other
    // three. The rows for 6 and -1 expect the alternating pattern set below, which means no piece
    // was touched.
    const Case cases[] = {
        {0, {true, true, true, true, true}},     {1, {false, true, true, true, true}},
        {2, {false, false, true, true, true}},   {3, {false, false, false, true, true}},
        {4, {false, false, false, false, true}}, {5, {false, false, false, false, false}},
        {6, {true, false, true, false, true}},   {-1, {true, false, true, false, true}},
    };
    // Marks the mouse as freed, so the house loads in the state where its wood is on show.
    SaveData::current().Dungeonquest.push_back({CageRoom, "", 0, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gathered);
        House house = MakeHouse();
        Open(house);
        // A pattern no count gives, so a count outside 0..5 shows as "left as it was".
        for (int i = 0; i < 5; ++i)
            house.pieces[i]->SetActive(i % 2 == 0);
        // Set after the house has loaded, so the result comes from the CheckWood call below and
        // not from the load.
        SaveData::current().MouseWood = c.gathered;
        house.wood->CheckWood();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(house.pieces[i]->ActiveSelf(), c.shown[i]) << "wood" << i + 1;
        Close(house);
    }
}

// The first load adds the record and the next two must find it. A load that added without looking
// would give a count of 3.
TEST_F(MouseQuestsTest, TheBenchRecordIsWrittenOnceAcrossLoads) {
    for (int load = 0; load < 3; ++load) {
        House house = MakeHouse();
        Open(house);
        Close(house);
    }
    EXPECT_EQ(RecordCount(HouseRoom), 1);
    ASSERT_NE(Record(HouseRoom), nullptr);
    EXPECT_EQ(Record(HouseRoom)->QuestName, MouseAskingWood::BenchRecordName);
    EXPECT_EQ(rig.hub->RoomSaveIndex, HouseRoom);
}

TEST_F(MouseQuestsTest, TheLoadShowsWhatTheSaveSays) {
    struct Case {
        const char* name;
        int freed;      // the cage room's statue flag; -1: no record
        int handedOver; // "MouseBench" ShowedStatue; -1: no record
        int done;       // "MouseBench" IsItDone
        bool mouse, thinking, bench, smoke, anyWood;
    };
    // The third row differs from the second by a recorded hand-over, yet shows the same scene.
    // IsItDone is what switches to the finished bench, so a hero who left between the two steps
    // still meets the mouse.
    const Case cases[] = {
        {"new game", -1, -1, 0, false, false, false, false, false},
        {"mouse freed", 1, -1, 0, true, true, false, false, true},
        {"wood handed over, bench not marked", 1, 1, 0, true, true, false, false, true},
        {"bench built", 1, 1, 1, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new save. Records pushed for an earlier row would otherwise
        // remain and be found first.
        SaveData::current(std::make_shared<SaveData>());
        // A value of -1 adds nothing, which makes a missing record a case of its own, apart from a
        // record holding 0.
        if (c.freed >= 0) SaveData::current().Dungeonquest.push_back({CageRoom, "", 0, c.freed, 0});
        if (c.handedOver >= 0)
            SaveData::current().Dungeonquest.push_back({HouseRoom, "MouseBench", c.done, c.handedOver, 0});
        House house = MakeHouse();
        Open(house);
        EXPECT_EQ(house.wood->mouse->GetObject().ActiveSelf(), c.mouse);
        EXPECT_EQ(house.wood->thinkingDialogue->ActiveSelf(), c.thinking);
        EXPECT_EQ(house.wood->bench->ActiveSelf(), c.bench);
        EXPECT_EQ(house.wood->smoke->ActiveSelf(), c.smoke);
        // Asks just whether some piece is visible. Which pieces belong to which count is covered
        // by the CheckWood test.
        bool anyWood = false;
        for (engine::Object* piece : house.pieces)
            anyWood = anyWood || piece->ActiveSelf();
        EXPECT_EQ(anyWood, c.anyWood);
        Close(house);
    }
}

TEST_F(MouseQuestsTest, TooLittleWoodLeavesTheBagAloneAndTheMouseAsks) {
    SaveData::current().Dungeonquest.push_back({CageRoom, "", 0, 1, 0});
    // One short of the five requested. The refusal must leave all 4 in the bag, not take what is
    // there.
    bag.AddItem(wood, 4, false, false);
    House house = MakeHouse();
    Open(house);
    house.wood->ShowWoodDialogue();
    EXPECT_EQ(InBag(wood->id), 4);
    EXPECT_TRUE(house.wood->woodDialogue->ActiveSelf());
    EXPECT_FALSE(house.wood->thinkingDialogue->ActiveSelf());
    // The two steps add up to 3.1 seconds and fall on either side of the three-second mark, where
    // the request gives way to the thinking bubble again.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(house.wood->woodDialogue->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(house.wood->woodDialogue->ActiveSelf());
    EXPECT_TRUE(house.wood->thinkingDialogue->ActiveSelf());
    // The record exists although nothing was handed over, because loading the house writes it. A
    // ShowedStatue of 0 says that the wood is still owed.
    EXPECT_EQ(Record(HouseRoom)->ShowedStatue, 0);
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(MouseQuestsTest, FiveWoodBuildTheBenchAndLetTheHeroGo) {
    SaveData::current().Dungeonquest.push_back({CageRoom, "", 0, 1, 0});
    bag.AddItem(wood, 5, false, false);
    House house = MakeHouse();
    // Added between MakeHouse and Open, while the root is inactive, so the path is connected
    // before anything starts.
    engine::Object& path = Child(*house.root, "HomePath");
    WayPoint& home = path.AddComponent<WayPoint>();
    engine::Object& door = Child(path, "Door");
    door.transform.SetPosition({1.0f, 0.0f, 0.0f});
    home.waypoints.emplace_back(&door);
    home.target = engine::Ref<Movement>(house.wood->mouse->GetComponent<Movement>());
    // With the door at x = 1 this makes a short walk, so the whole sequence ends within the eight
    // seconds stepped below.
    home.target->velocity = 2.5f;
    house.wood->mouseWaypoint = engine::Ref<WayPoint>(&home);
    // Joins the end of the walk to the quest. Without this listener the quest would not hear that
    // the mouse has arrived.
    home.WayPointFinished.AddListener([&house] { house.wood->MouseEnteredHouse(); });
    Open(house);
    house.wood->ShowWoodDialogue();
    // These four effects are expected from the call itself, before any time passes: the wood is
    // gone, the quest is completed, the hand-over is in the save and the hero is held. The bench
    // follows later.
    EXPECT_EQ(InBag(wood->id), 0);
    EXPECT_TRUE(completed->IsQuestCompleted("mouseWood"));
    EXPECT_EQ(Record(HouseRoom)->ShowedStatue, 1);
    EXPECT_TRUE(rig.hero->IsHeld(MouseAskingWood::HeroKey));
    world.StepSeconds(8.0f);
    EXPECT_TRUE(completed->IsQuestCompleted("bench"));
    EXPECT_TRUE(house.wood->bench->ActiveSelf());
    EXPECT_TRUE(house.wood->smoke->ActiveSelf());
    EXPECT_FALSE(house.wood->mouse->GetObject().ActiveSelf());
    EXPECT_FALSE(house.wood->chimneyFocusCamera->ActiveSelf());
    // Exactly one raise, so listeners do not react twice to the same bench.
    EXPECT_EQ(house.built, 1);
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(MouseQuestsTest, TheHouseUnloadedMidWayLetsTheHeroGo) {
    SaveData::current().Dungeonquest.push_back({CageRoom, "", 0, 1, 0});
    bag.AddItem(wood, 5, false, false);
    House house = MakeHouse();
    Open(house);
    house.wood->ShowWoodDialogue();
    // Stops partway through the sequence, while the hero is still held. The next check confirms
    // that, or the release after Close would prove nothing.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.hero->allowOpenUI());
    Close(house);
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

// Handles to one built cage room, owned by the world. They stop being usable once the root is
// destroyed.
struct Cage {
    engine::Object* root = nullptr;
    MouseTrapped* trapped = nullptr;
    engine::Object* cage = nullptr;
    engine::Object* mouse = nullptr;
};

class MouseCageTest : public MouseQuestsTest {
protected:
    // Unlike MakeHouse, this also activates the root and steps a frame, so any saved state a test
    // needs must be in place before the call.
    Cage MakeCage() {
        Cage parts;
        parts.root = &world.CreateObject("CageRoom");
        parts.root->SetActive(false);
        // Keeps the room's record under the cage room's ID, the one that the house checks.
        SavePuzzleController& save = parts.root->AddComponent<SavePuzzleController>();
        save.RoomIndex = CageRoom;
        save.questName = "MouseCage";
        MouseTrapped& trapped = parts.root->AddComponent<MouseTrapped>();
        trapped.saveController = engine::Ref<SavePuzzleController>(&save);
        trapped.completedQuestsData = completed;
        trapped.gameData = rig.data;
        parts.cage = &Child(*parts.root, "Cage");
        trapped.cage = engine::Ref<engine::Object>(parts.cage);
        parts.mouse = &Child(*parts.root, "Mouse");
        parts.mouse->AddComponent<Movement>();
        trapped.npc = engine::Ref<NPCController>(&parts.mouse->AddComponent<NPCController>());
        trapped.helpDialogue = engine::Ref<engine::Object>(&Child(*parts.root, "Help", false));
        trapped.dialogue = engine::Ref<engine::Object>(&Child(*parts.root, "Thanks", false));
        trapped.mouseCameraFocus = engine::Ref<engine::Object>(&Child(*parts.root, "MouseCam", false));
        trapped.playerCameraFocus = engine::Ref<engine::Object>(&Child(*parts.root, "HeroCam", false));
        parts.trapped = &trapped;
        parts.root->SetActive(true);
        world.StepFrames(1);
        return parts;
    }
};

TEST_F(MouseCageTest, TheReleaseRunsOnItsClock) {
    Cage room = MakeCage();
    EXPECT_TRUE(room.trapped->helpDialogue->ActiveSelf());
    room.trapped->ReleaseMouse();
    EXPECT_FALSE(room.cage->ActiveSelf());
    EXPECT_FALSE(room.trapped->helpDialogue->ActiveSelf());
    struct Moment {
        float at;
        bool held, mouseCam, heroCam, thanks;
    };
    // Time counts from ReleaseMouse, and the rows come in pairs around each change. The camera
    // passes from mouse to hero between 2.4 and 2.6, the thanks end between 2.9 and 3.1, and the
    // hold and the hero camera end together between 4.9 and 5.1.
    const Moment moments[] = {
        {0.3f, false, true, false, false}, {1.0f, true, true, false, true},
        {2.4f, true, true, false, true},   {2.6f, true, false, true, true},
        {2.9f, true, false, true, true},   {3.1f, true, false, true, false},
        {4.9f, true, false, true, false},  {5.1f, false, false, false, false},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Steps just the difference from the previous row, for example 0.7 to get from 0.3 to 1.0.
        // Rows must therefore stay in rising order.
        world.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(rig.hero->IsHeld(MouseTrapped::HeroKey), m.held);
        EXPECT_EQ(room.trapped->mouseCameraFocus->ActiveSelf(), m.mouseCam);
        EXPECT_EQ(room.trapped->playerCameraFocus->ActiveSelf(), m.heroCam);
        EXPECT_EQ(room.trapped->dialogue->ActiveSelf(), m.thanks);
    }
}

TEST_F(MouseCageTest, AFreedMouseStaysOutAfterARelaunch) {
    Cage first = MakeCage();
    first.trapped->ReleaseMouse();
    // Longer than the release sequence, which the clock test sees finished by 5.1 seconds.
    world.StepSeconds(6.0f);
    engine::Destroy(*first.root);
    world.StepFrames(1);
    ASSERT_NE(Record(CageRoom), nullptr);
    EXPECT_EQ(Record(CageRoom)->ShowedStatue, 1);
    completed->ClearCompletedQuests(); // what a relaunch forgets
    // With the completed list emptied, the save record is all that can tell the new room that the
    // mouse is free. The last check shows that loading also puts the quest back on that list.
    Cage again = MakeCage();
    EXPECT_FALSE(again.cage->ActiveSelf());
    EXPECT_FALSE(again.mouse->ActiveSelf());
    EXPECT_FALSE(again.trapped->helpDialogue->ActiveSelf());
    EXPECT_TRUE(completed->IsQuestCompleted(MouseTrapped::QuestId));
}

TEST_F(MouseCageTest, TheCageRoomUnloadedMidWayLetsTheHeroGo) {
    Cage room = MakeCage();
    room.trapped->ReleaseMouse();
    // At one second the hero is already held, as the clock test shows, so the unload really
    // interrupts a hold.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(rig.hero->IsHeld(MouseTrapped::HeroKey));
    engine::Destroy(*room.root);
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

// Builds the room in SetUp, so it has already started when a test body runs. Whatever a test
// changes, such as hiding the mouse, happens to a running room.
class MouseChestTest : public MouseQuestsTest {
protected:
    engine::Object* root = nullptr;
    MouseAskingKey* asking = nullptr;
    Chest* chest = nullptr;
    engine::Object* mouse = nullptr;

    void SetUp() override {
        root = &world.CreateObject("ChestRoom");
        root->SetActive(false);
        asking = &root->AddComponent<MouseAskingKey>();
        asking->gameData = rig.data;
        asking->unlockChestQuest = Request("mouseKey", key, 1);
        engine::Object& box = Child(*root, "Chest");
        chest = &box.AddComponent<Chest>();
        // Set before the room starts, so an unlocked chest later can be put down to the quest.
        chest->locked = true;
        asking->chest = engine::Ref<Chest>(chest);
        mouse = &Child(*root, "Mouse");
        asking->npc = engine::Ref<NPCController>(&mouse->AddComponent<NPCController>());
        asking->keyDialogue = engine::Ref<engine::Object>(&Child(*root, "AskKey", false));
        asking->gameOver = engine::Ref<engine::Object>(&Child(*root, "End", false));
        asking->chestFocusCamera = engine::Ref<engine::Object>(&Child(*root, "ChestCam", false));
        root->SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(MouseChestTest, WithoutTheKeyTheMouseAsksAndTheHeroIsFreeAfter) {
    asking->TryToOpen();
    EXPECT_TRUE(chest->locked);
    EXPECT_TRUE(asking->keyDialogue->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(MouseAskingKey::HeroKey));
    // By then the request has closed and the hold is gone, so a failed try does not leave the hero
    // stuck.
    world.StepSeconds(2.6f);
    EXPECT_FALSE(asking->keyDialogue->ActiveSelf());
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(MouseChestTest, AMouseNotInTheRoomSaysNothing) {
    // The key is missing here too, so the silence comes from the mouse being inactive. The hero
    // must not be held either, since there is no talk to wait for.
    mouse->SetActive(false);
    asking->TryToOpen();
    EXPECT_FALSE(asking->keyDialogue->ActiveSelf());
    EXPECT_TRUE(rig.hero->allowOpenUI());
}

TEST_F(MouseChestTest, TheKeyOpensTheChestAndTheEndingFollows) {
    bag.AddItem(key, 1, false, false);
    asking->TryToOpen();
    EXPECT_FALSE(chest->locked);
    EXPECT_EQ(InBag(key->id), 0);
    EXPECT_TRUE(asking->chestFocusCamera->ActiveSelf());
    // Checks at 1.9 and again at 2.1 seconds, placing the ending at about two seconds after the
    // chest opens.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(asking->gameOver->ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(asking->gameOver->ActiveSelf());
    EXPECT_FALSE(asking->keyDialogue->ActiveSelf());
    // The hold is checked after the room is destroyed, so this covers leaving while the ending is
    // showing.
    engine::Destroy(*root);
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->allowOpenUI()) << "leaving the room lets the hero go";
}

} // namespace
