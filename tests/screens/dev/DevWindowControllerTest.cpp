/*
 * Exercises the developer window against a rig with hub, input and hero: chapter shortcuts, floor
 * solving, opening and closing, gifts, the HUD toggle, the item search and the erasing of a slot.
 * Calls go in through the window, and their effects are read from the current save, the hub, the
 * hero's bag and the data folder. The fixture builds the window on an inactive object and
 * activates it only when its data is filled in, because the window checks the build kind on
 * activation. Tests for a release build change the kind afterwards.
 */
#include "screens/dev/DevWindowController.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "screens/dev/ItemDevButton.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerData.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

std::shared_ptr<ItemData> MakeItem(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    return item;
}

// The hub, the input hub and the hero with a bag, and the developer window on an object of its own,
// as a development build has them. Chapters 2 to 4 solve 2, 3 and 4 floors and give one item each.
class DevWindowControllerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Application::SetReleaseBuildForTests(false);
        rig.emplace(world);
        rig->hub->inputController = rig->input;
        toolsObject = &world.CreateObject("DevTools");
        toolsObject->SetActive(false);
        tools = &toolsObject->AddComponent<DevWindowController>();
        tools->towerData = tower;
        tools->questsData = quests;
        // Rooms[1] is the second floor, saved as room 15 because the first is 14. It leads to
        // blocker room 70, so a shortcut that solves at least two floors must also open one hub
        // door and settle offering 70.
        tower->Rooms[1].haveNextBlockerRoom = true;
        tower->Rooms[1].nextBlockerRoomIndex = 70;
        tools->infoChapter2 = Chapter(2, 4, 101);
        tools->infoChapter3 = Chapter(3, 9, 102);
        tools->infoChapter4 = Chapter(4, 15, 103);
        tools->infoChapter5 = Chapter(4, 0, 104);
        tools->indexStarPuzzles = {46, 47};
        tools->indexFinalBattles = {50};
        toolsObject->SetActive(true);
    }
    // Takes away the forced build kind, so that it does not carry over into the next test.
    void TearDown() override { engine::Application::SetReleaseBuildForTests(std::nullopt); }

    // The item id also serves as the message event index, which gives each chapter a value of its
    // own without another parameter.
    static CompletionStuffForChapter Chapter(int floors, int hearts, int item) {
        CompletionStuffForChapter chapter;
        chapter.towerFloorsToComplete = floors;
        chapter.numberOfHearts = hearts;
        chapter.itemsToGive.push_back(MakeItem(item));
        chapter.coronyaMessageEventIndex = std::to_string(item);
        return chapter;
    }
    SaveData& Save() const { return SaveData::current(); }
    // Counts the records whose chosen field equals the key, so a test can tell a missing record
    // (0) from a single one (1) and a doubled one (2). Key is deduced from both the field and the
    // argument, and the two must agree: a text key has to be passed as std::string, because a bare
    // literal would not compile.
    template <class Record, class Key>
    int Count(const std::vector<Record>& records, Key Record::*field, Key key) {
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [&](const Record& record) { return record.*field == key; }));
    }
    bool BagHolds(int id) const {
        // Empty places and stacks without an item are passed over before the id is read.
        for (const auto& stack : rig->hero->inventory->Items())
            if (stack && stack->Item() && stack->Item()->id == id) return true;
        return false;
    }

    TestWorld world{0.05f};
    // Optional so that the rig is built in SetUp, after the build kind has been set, and not
    // together with the fixture's other members.
    std::optional<HubRig> rig;
    std::shared_ptr<TowerData> tower = std::make_shared<TowerData>();
    std::shared_ptr<CompletedQuestsData> quests = std::make_shared<CompletedQuestsData>();
    engine::Object* toolsObject = nullptr;
    DevWindowController* tools = nullptr;
};

// The state the save must be in after one shortcut. The rows below fill these fields by position
// and nearly all are plain ints, so a field added or moved here has to be added or moved in each
// row too, or the values shift without a compile error.
struct ChapterCase {
    const char* name; // also the shortcut the case runs
    int chapter;
    int floors;
    // Stays at 9 from chapter 3 onwards: the 15 that the fixture gives chapter 4 is not expected
    // in the save.
    int hearts;
    int hanzoIsDead;
    int lakes;
    int starFragments;
    int nightMode;
    bool secondCutscene;
    // Gifts pile up over the chapters: 3 means that items 101 to 103 are in the bag and 104 is
    // not.
    int gifts; // items 101.. given
};

// The shortcut is named, not held as a member pointer: the sanitizers misread member pointers kept
// in a test's parameter.
class ChapterShortcuts : public DevWindowControllerTest, public ::testing::WithParamInterface<ChapterCase> {
protected:
    // An unknown name ends in FAIL, so a misspelt row shows up as a failure by name instead of as
    // a save that was never changed.
    void RunShortcut(const std::string& name) {
        if (name == "Chapter2")
            tools->UnlockChapter2();
        else if (name == "Chapter3")
            tools->UnlockChapter3();
        else if (name == "Chapter4")
            tools->UnlockChapter4();
        else if (name == "Chapter4Day")
            tools->UnlockChapter4WithoutNightMode();
        else if (name == "Chapter5")
            tools->UnlockChapter5();
        else if (name == "Epilogue")
            tools->UnlockEpilogue();
        else
            FAIL() << "no shortcut " << name;
    }
};

TEST_P(ChapterShortcuts, PutTheSaveIntoTheChaptersStateWithEachRecordOnce) {
    const ChapterCase& c = GetParam();
    // Run twice: a second run finds its records and changes them, never doubling one.
    RunShortcut(c.name);
    RunShortcut(c.name);
    const SaveData& save = Save();
    EXPECT_EQ(save.currentChapter, c.chapter);
    EXPECT_EQ(save.HeartsCollected, c.hearts);
    EXPECT_EQ(save.earlLeaveVillage, 1);
    EXPECT_EQ(save.zadHouseUnlocked, 1);
    EXPECT_EQ(save.HanzoIsDead, c.hanzoIsDead);
    EXPECT_EQ(save.areLakesUnlocked, c.lakes);
    EXPECT_EQ(save.starFragmentsCollected, c.starFragments);
    EXPECT_EQ(save.isAlwaysNightModeEnabled, c.nightMode);
    EXPECT_EQ(save.isDebugData, false); // the slot may be written
    // Six rooms are checked, 14 to 19, though no row solves more than four floors, so a floor
    // solved by mistake shows up. For Chapter2, rooms 14 and 15 must have one record in each list
    // and rooms 16 to 19 none.
    for (int i = 0; i < 6; ++i) {
        const int room = TowerData::FirstFloorIndex + i;
        const bool solved = i < c.floors;
        SCOPED_TRACE(room);
        EXPECT_EQ(Count(save.TowerRoomsData, &TowerDiscoveredFloorsSaveData::roomID, room), solved ? 1 : 0);
        EXPECT_EQ(Count(save.Dungeonquest, &TowerQuestSaveData::ID, room), solved ? 1 : 0);
    }
    // The second floor leads to a blocker room: its hub door open and its offering done, once.
    EXPECT_EQ(Count(save.blockerHubDoorsSaveData, &BlockerHubDoorsSaveData::roomIndex, 15), 1);
    EXPECT_EQ(Count(save.BlockerRoomsSaveData, &BlockerOfferingSaveData::id, 70), 1);
    // The tutorials' and cutscenes' records name no floor and mark none.
    EXPECT_EQ(save.TowerRoomsData.size(), static_cast<std::size_t>(c.floors));
    for (int special : {1000, 3500, 1101, 1102, 23})
        EXPECT_EQ(Count(save.Dungeonquest, &TowerQuestSaveData::ID, special), 1) << special;
    EXPECT_EQ(Count(save.BloquerStatus, &BloquersSaveData::BlockerID, std::string("B_Forest_FallenTree")), 1);
    EXPECT_EQ(Count(save.CutsenesSaveData, &CutsenesSaveData::ID, 0), 1);
    // Cutscene 4 is expected only after the shortcuts to chapters 2 and 3, while cutscene 0 is
    // expected after each of them.
    EXPECT_EQ(Count(save.CutsenesSaveData, &CutsenesSaveData::ID, 4), c.secondCutscene ? 1 : 0);
    // Room 14 is the first floor, which each shortcut solves; the second run must not add its
    // heart door again.
    EXPECT_EQ(Count(save.HeartDoors, &HeartDoorsSaveData::index, 14), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BagHolds(101 + i), i < c.gifts) << 101 + i;
    EXPECT_TRUE(rig->hero->currentPlayerActionsCalls.empty()) << "the shortcut left the hero held";
}

// Chapter4 and Chapter4Day differ only in the night mode, Chapter5 and Epilogue only in the
// chapter number. The name becomes part of the test's name, so it must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachChapter, ChapterShortcuts,
                         ::testing::Values(ChapterCase{"Chapter2", 2, 2, 4, 0, 0, 0, 0, true, 1},
                                           ChapterCase{"Chapter3", 3, 3, 9, 0, 0, 0, 0, true, 2},
                                           ChapterCase{"Chapter4", 4, 4, 9, 1, 1, 0, 1, false, 3},
                                           ChapterCase{"Chapter4Day", 4, 4, 9, 1, 1, 0, 0, false, 3},
                                           ChapterCase{"Chapter5", 5, 4, 9, 1, 1, 3, 0, false, 4},
                                           ChapterCase{"Epilogue", 6, 4, 9, 1, 1, 3, 0, false, 4}),
                         [](const ::testing::TestParamInfo<ChapterCase>& info) { return info.param.name; });

TEST_F(DevWindowControllerTest, ChapterFourMarksTheSlidePuzzleAndTheBookAsDone) {
    tools->UnlockChapter4();
    // These two marks are looked up in the CompletedQuestsData handed to the window, not in the
    // save's own quest list.
    EXPECT_TRUE(quests->IsQuestCompleted("slidePuzzle"));
    EXPECT_TRUE(quests->IsQuestCompleted("bookRead"));
}

TEST_F(DevWindowControllerTest, SolvingAFloorReplacesItsRecordOrAppendsItAndMarksTheHeartDoor) {
    // The planted record makes the first call find room 15 and change it in place, so the list
    // stays at one entry. Room 16 has no record, so the second call appends one, bringing the list
    // to two, and adds the heart door and the discovered floor with it.
    Save().Dungeonquest.push_back({15, "Old", 0, 0, 0});
    tools->CompletePuzzle(15, "Dog", false);
    ASSERT_EQ(Save().Dungeonquest.size(), 1u);
    EXPECT_EQ(Save().Dungeonquest[0].QuestName, "Dog");
    EXPECT_EQ(Save().Dungeonquest[0].IsItDone, 1);
    EXPECT_TRUE(Save().HeartDoors.empty()); // a floor met before keeps its heart door as it was
    tools->CompletePuzzle(16, "Cat", false);
    EXPECT_EQ(Save().Dungeonquest.size(), 2u);
    EXPECT_EQ(Count(Save().HeartDoors, &HeartDoorsSaveData::index, 16), 1);
    EXPECT_EQ(Count(Save().TowerRoomsData, &TowerDiscoveredFloorsSaveData::roomID, 16), 1);
}

TEST_F(DevWindowControllerTest, ARoomNoFloorHasMarksNoFloor) {
    // No floor has room 3500, so the call writes the quest record alone. Tutorials and cutscenes
    // can therefore be recorded the same way without marking a floor as discovered or opening a
    // hub door.
    tools->CompletePuzzle(3500, "TowerIntroShowed", false);
    EXPECT_TRUE(Save().TowerRoomsData.empty());
    EXPECT_TRUE(Save().blockerHubDoorsSaveData.empty());
    EXPECT_EQ(Count(Save().Dungeonquest, &TowerQuestSaveData::ID, 3500), 1);
}

TEST_F(DevWindowControllerTest, TheDeveloperInputOpensTheWindowAndItsCloseGivesTheHeroBack) {
    world.StepSeconds(0.6f); // it listens half a second after it shows
    rig->input->DevAction();
    EXPECT_TRUE(tools->IsOpen());
    // Opening the window adds an entry to the hero's action calls, which holds him. Closing has to
    // take it out again, or he would stay held with no window on screen.
    EXPECT_FALSE(rig->hero->currentPlayerActionsCalls.empty());
    tools->CloseDevWindow();
    EXPECT_FALSE(tools->IsOpen());
    EXPECT_TRUE(rig->hero->currentPlayerActionsCalls.empty());
    // Coins are capped as the purse is; hearts add up.
    Save().PlayerCoins = 950;
    // 950 + 100 would be 1050, so the purse stops at 999.
    tools->GiveCoins(100);
    EXPECT_EQ(Save().PlayerCoins, 999);
    tools->GiveHearts(2);
    EXPECT_EQ(Save().HeartsCollected, 2);
}

TEST_F(DevWindowControllerTest, InAReleaseBuildTheWindowSwitchesItselfOffAndTheInputDoesNothing) {
    engine::Application::SetReleaseBuildForTests(true);
    // SetUp activated the window under a development build. Switching the object off and on makes
    // the window check the build kind again, now with the release flag set.
    toolsObject->SetActive(false);
    toolsObject->SetActive(true);
    EXPECT_FALSE(toolsObject->ActiveSelf());
    world.StepSeconds(0.6f);
    rig->input->DevAction();
    // The direct call is tried as well as the input, since either one could open the window.
    tools->OpenDevWindow();
    EXPECT_FALSE(tools->IsOpen());
    EXPECT_TRUE(rig->hero->currentPlayerActionsCalls.empty());
}

// Two slot files and a photo of slot 1; the erase runs for slot 1.
// Hiding the HUD blocks its restores; showing it again lifts the block first, so the hub does not
// refuse to show it.
TEST_F(DevWindowControllerTest, TheHudToggleHidesAndShowsItAgain) {
    // One hearts object is enough to follow the HUD, as it is among the things the hub hides and
    // restores.
    engine::Object& hearts = world.CreateObject("Hearts");
    rig->hub->heartsUI = engine::Ref<engine::Object>(&hearts);
    tools->OnToggleUI(false);
    EXPECT_FALSE(hearts.ActiveSelf());
    rig->hub->ActivatePrincipalUI();
    EXPECT_FALSE(hearts.ActiveSelf()) << "blocked against the game's own restores";
    tools->OnToggleUI(true);
    EXPECT_TRUE(hearts.ActiveSelf());
    EXPECT_FALSE(rig->hub->blockUIDisplay);
}

// The item search matches the asset name, the item's name and its shop quest in any case.
TEST_F(DevWindowControllerTest, TheItemSearchShowsOnlyTheMatchingButtons) {
    auto items = std::make_shared<ItemDataSaveController>();
    const char* names[][3] = {
        {"Item_Apple", "Apple", ""}, {"Item_Axe", "Axe", "craftAxe"}, {"Item_Rose", "Rose", ""}};
    std::vector<ItemDevButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<ItemData> item = MakeItem(i + 1);
        // ItemData has a name of its own that hides the one inherited from Resource, so the asset
        // name can be reached only by naming the base. A plain item->name sets the item's own
        // name.
        item->Resource::name = names[i][0];
        item->name = names[i][1];
        item->shopQuestName = names[i][2];
        items->Items.push_back(item);
        ItemDevButton& button = world.CreateObject(names[i][0]).AddComponent<ItemDevButton>();
        button.controller = engine::Ref<DevWindowController>(tools);
        // The index links a button to its item, so the buttons must be numbered in the order in
        // which the items enter the list.
        button.index = i;
        buttons.push_back(&button);
    }
    rig->hub->Items = items;
    // "APP" finds the apple whatever the case, "craft" finds the axe by its shop quest alone, and
    // "item_" matches the asset names. The order matters too: each search starts from what the
    // last one left, so "item_" after "craft" also proves that hidden buttons come back.
    const struct {
        const char* text;
        bool apple, axe, rose;
    } cases[] = {{"", true, true, true},
                 {"APP", true, false, false},
                 {"craft", false, true, false},
                 {"item_", true, true, true},
                 {"nothing", false, false, false}};
    for (const auto& c : cases) {
        tools->SearchItems(c.text);
        EXPECT_EQ(buttons[0]->GetObject().ActiveSelf(), c.apple) << c.text;
        EXPECT_EQ(buttons[1]->GetObject().ActiveSelf(), c.axe) << c.text;
        EXPECT_EQ(buttons[2]->GetObject().ActiveSelf(), c.rose) << c.text;
    }
}

// Adds helpers for tests that write real slot files and then look for them in the data folder.
class DevEraseTest : public DevWindowControllerTest {
public:
    void WriteSlot(int slot) {
        SaveData record;
        record.PlayerSlot = slot;
        record.SlotGuid = "0123abcd-0000-4000-8000-00000000000" + std::to_string(slot);
        // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(SerializationManager::Save(&record, slot, true));
    }
    std::string Relative(int slot) const {
        // The folder checks take paths relative to the data folder, so the save path is converted
        // before use.
        return *SerializationManager::ToDataFolderPath(SerializationManager::GetSavePath(slot));
    }
};

TEST_F(DevEraseTest, ErasesOnlyTheSlotInPlayAndTheFolderOnlyOnceItIsEmpty) {
    WriteSlot(1);
    WriteSlot(2);
    // The folder's name is the slot, an underscore and the record's SlotGuid. It has to match what
    // WriteSlot stores for slot 1, or the erase would not find the photo.
    const std::string photos = "CameraCaptures/1_0123abcd-0000-4000-8000-000000000001";
    engine::DataFolder::CreateFolder(photos);
    engine::DataFolder::WriteAtomic(photos + "/0__PlayerPhoto.png", "png");
    // This file must outlast the erase, which shows that the photos are removed one by one and the
    // folder is not wiped whole.
    engine::DataFolder::WriteAtomic(photos + "/keep.txt", "not a photo");
    rig->hub->SetCurrentSaveFileIndex(1);
    tools->EraseData();
    EXPECT_FALSE(engine::DataFolder::FileExists(Relative(1)));
    EXPECT_TRUE(engine::DataFolder::FileExists(Relative(2)));
    EXPECT_FALSE(engine::DataFolder::FileExists(photos + "/0__PlayerPhoto.png"));
    EXPECT_TRUE(engine::DataFolder::FileExists(photos + "/keep.txt"));
    EXPECT_TRUE(engine::DataFolder::FolderExists("saves")); // slot 2 is still in it

    // Slot 2 holds the last file in the folder, so erasing it takes the folder away too.
    rig->hub->SetCurrentSaveFileIndex(2);
    tools->EraseData();
    EXPECT_FALSE(engine::DataFolder::FolderExists("saves"));
}

TEST_F(DevEraseTest, AReleaseBuildErasesNothing) {
    WriteSlot(1);
    rig->hub->SetCurrentSaveFileIndex(1);
    // The slot is written while the build still counts as development, so the file's survival
    // comes from EraseData refusing and not from a save that never happened.
    engine::Application::SetReleaseBuildForTests(true);
    tools->EraseData();
    EXPECT_TRUE(engine::DataFolder::FileExists(Relative(1)));
}

} // namespace
