/*
 * Checks what a save slot's button on the title shows for its file: name, level, badges, and
 * whether the slot is empty or damaged. Most tests write a file into a slot, build a button for
 * that slot and read its texts and badges; checkFiles then makes the button look at the file
 * again. The later tests guard the file itself: it must not be changed when damaged or only partly
 * readable, a fault is logged once per state of the file, and an unchanged file is not read again.
 */
#include "foundation/core/LoadButtonMenu.h"
#include "engine/core/Object.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerData.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a button shows, named after the save lists behind the badges. The defaults mean no badge,
// so an empty {} in a test case expects none.
struct Badges {
    bool fish = false;
    bool flower = false;
    bool songs = false;
    bool treasure = false;
    bool heart = false;
};

class LoadButtonMenuTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    // The file must be in place before this is called, because the returned button has already
    // been through one frame and shows its slot.
    LoadButtonMenu& MakeButton(int index) {
        engine::Object& object = world.CreateObject("Slot" + std::to_string(index));
        // Kept inactive while its fields are filled, so the component does not come to life with
        // its index, tower and texts still unset.
        object.SetActive(false);
        LoadButtonMenu& button = object.AddComponent<LoadButtonMenu>();
        button.Index = index;
        button.towerStructure = tower;
        button.UserText = &object.CreateChild("User").AddComponent<engine::ui::Text>();
        button.LevelText = &object.CreateChild("Level").AddComponent<engine::ui::Text>();
        button.saveNumber = &object.CreateChild("Number").AddComponent<engine::ui::Text>();
        for (engine::Ref<engine::Object>* badge :
             {&button.FishComplete, &button.FlowerComplete, &button.StartComplete, &button.DimontComplete,
              &button.HeartComplete})
            *badge = &object.CreateChild("Badge");
        object.SetActive(true);
        world.StepFrames(1);
        return button;
    }

    // The values are matched to the Badges fields by position, so both orders must agree:
    // StartComplete is the songs badge and DimontComplete the treasure badge.
    static Badges Shown(const LoadButtonMenu& button) {
        return {button.FishComplete->ActiveSelf(), button.FlowerComplete->ActiveSelf(),
                button.StartComplete->ActiveSelf(), button.DimontComplete->ActiveSelf(),
                button.HeartComplete->ActiveSelf()};
    }

    // Takes a copy, so the caller's record stays as it was whatever the save does to it. A failed
    // ASSERT leaves only this helper; the test itself goes on, marked as failed.
    static void Write(SaveData record, int slot) {
        ASSERT_TRUE(SerializationManager::Save(&record, slot, true));
    }

    // Slot 3 gives saves/LV_S03.save under the data folder.
    fs::path SlotFile(int slot) const {
        return fs::path(engine::DataFolder::Root()) / "saves" / ("LV_S0" + std::to_string(slot) + ".save");
    }

    TestWorld world;
    // Handed to each button when it is made; a test that needs another tower must replace it
    // before calling MakeButton.
    std::shared_ptr<TowerData> tower = std::make_shared<TowerData>();
};

TowerQuestSaveData Floor(int id, int statue) {
    TowerQuestSaveData record;
    record.ID = id;
    record.ShowedStatue = statue;
    return record;
}

} // namespace

TEST_F(LoadButtonMenuTest, EmptySlotShowsNoNameLevelZeroAndNoBadge) {
    LoadButtonMenu& button = MakeButton(2);
    EXPECT_TRUE(button.IsItEmpty);
    // A slot without a file is empty but not damaged; the two states are kept apart.
    EXPECT_FALSE(button.IsItDamaged());
    EXPECT_EQ(button.saveNumber->text, "2");
    EXPECT_EQ(button.UserText->text, "---");
    EXPECT_EQ(button.LevelText->text, "Lv 0");
    const Badges none = Shown(button);
    EXPECT_FALSE(none.fish || none.flower || none.songs || none.treasure || none.heart);
}

// The level is the number of matching pairs of a record with its statue shown and a tower floor
// with the same index. Two records for floor 30 give 2, and so does one record when the tower
// lists floor 30 twice. Ids such as 13, 46 and 900 match no floor and add nothing.
TEST_F(LoadButtonMenuTest, LevelCountsShownStatuesOfTowerFloorsPairByPair) {
    struct Case {
        const char* what;
        std::vector<TowerQuestSaveData> records;
        std::vector<int> extraFloors; // save indexes added to the tower's list
        const char* level;
    };
    const std::vector<Case> cases = {
        {"three statues", {Floor(14, 1), Floor(20, 1), Floor(45, 1)}, {}, "Lv 3"},
        {"statue not shown", {Floor(14, 1), Floor(15, 0)}, {}, "Lv 1"},
        {"id off the tower", {Floor(14, 1), Floor(13, 1), Floor(46, 1), Floor(900, 1)}, {}, "Lv 1"},
        {"duplicate record", {Floor(30, 1), Floor(30, 1)}, {}, "Lv 2"},
        {"duplicate floor", {Floor(30, 1)}, {30}, "Lv 2"},
        {"no records", {}, {}, "Lv 0"},
    };
    // Each case has a slot of its own, so no button reads the file of an earlier case.
    int slot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tower for each case, otherwise the extra floor 30 would stay and change the
        // levels that follow.
        tower = std::make_shared<TowerData>();
        for (int extra : c.extraFloors) {
            TowerData::RoomData floor;
            floor.SaveIndex = extra;
            tower->Rooms.push_back(floor);
        }
        SaveData record;
        record.PlayerName = "Zad";
        record.Dungeonquest = c.records;
        Write(record, slot);
        LoadButtonMenu& button = MakeButton(slot);
        EXPECT_FALSE(button.IsItEmpty);
        EXPECT_EQ(button.UserText->text, "Zad");
        EXPECT_EQ(button.LevelText->text, c.level);
        ++slot;
    }
}

// A badge needs at least one entry and the flag, the second value, set in all of them. For fish,
// {1,1,0} and {2,1,0} light the badge, while {2,0,0} in second place keeps it dark. An empty list
// gives no badge, although it has no unflagged entry either.
TEST_F(LoadButtonMenuTest, BadgeNeedsAListWithEveryEntryFlagged) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*fill)(SaveData&);
        Badges expected;
    };
    const std::vector<Case> cases = {
        {"all empty", [](SaveData&) {}, {}},
        {"fish all caught",
         [](SaveData& r) {
             r.FishesSaveData = {{1, 1, 0}, {2, 1, 0}};
         },
         {true, false, false, false, false}},
        {"one fish missing",
         [](SaveData& r) {
             r.FishesSaveData = {{1, 1, 0}, {2, 0, 0}};
         },
         {}},
        {"flowers and treasures",
         [](SaveData& r) {
             r.FlowersJournalSaveData = {{1, 1, 0}};
             r.TreasuresSaveData = {{1, 1, 1}};
         },
         {false, true, false, true, false}},
        {"selfies light the heart, not the songs",
         [](SaveData& r) {
             r.SelfiesSaveData = {{1, 1}, {2, 1}};
         },
         {false, false, false, false, true}},
        {"songs without selfies",
         [](SaveData& r) {
             r.SongsUnloked = {{1, 1}};
         },
         {false, false, true, false, false}},
    };
    int slot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData record;
        c.fill(record);
        Write(record, slot);
        const Badges shown = Shown(MakeButton(slot));
        EXPECT_EQ(shown.fish, c.expected.fish);
        EXPECT_EQ(shown.flower, c.expected.flower);
        EXPECT_EQ(shown.songs, c.expected.songs);
        EXPECT_EQ(shown.treasure, c.expected.treasure);
        EXPECT_EQ(shown.heart, c.expected.heart);
        ++slot;
    }
}

TEST_F(LoadButtonMenuTest, DamagedFileIsShownAsDamagedNeverEmptyAndLeftAlone) {
    // The text breaks off inside a key, so it can't be parsed as JSON, although a name stands at
    // its start.
    const std::string damaged = "{\"PlayerName\": \"Zad\", \"Dungeonq";
    fs::create_directories(SlotFile(1).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the button reads it.
    std::ofstream(SlotFile(1), std::ios::binary) << damaged;

    LoadButtonMenu& button = MakeButton(1);
    EXPECT_FALSE(button.IsItEmpty);
    EXPECT_TRUE(button.IsItDamaged());
    // The name in the broken text is not used; a fixed label takes its place, so the player can
    // tell the slot from an empty one.
    EXPECT_EQ(button.UserText->text, LoadButtonMenu::DamagedName);
    EXPECT_EQ(button.LevelText->text, "Lv 0");
    EXPECT_FALSE(Shown(button).fish);
    std::ifstream in(SlotFile(1), std::ios::binary);
    // The file must still hold exactly the same bytes after the button has looked at it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

TEST_F(LoadButtonMenuTest, RefreshFollowsTheFileAndGivesAnIdToAFileWithoutOne) {
    SaveData record;
    record.PlayerName = "Mo";
    Write(record, 3);
    LoadButtonMenu& button = MakeButton(3);
    ASSERT_EQ(button.UserText->text, "Mo");
    SlotFileState state = SlotFileState::Missing;
    // Loaded straight from disk, so this proves that the id is in the file and not just in memory;
    // the test itself set none.
    std::shared_ptr<SaveData> stored =
        SerializationManager::Load(SerializationManager::GetSavePath(3), state);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->SlotGuid.empty());

    fs::remove(SlotFile(3));
    // The button keeps nothing from the earlier read: once the file is gone, a refresh turns it
    // back to an empty slot.
    button.checkFiles();
    EXPECT_TRUE(button.IsItEmpty);
    EXPECT_EQ(button.UserText->text, "---");
}

namespace {

// Makes the file look settled, as a slot file is when the title comes up.
void Settle(const fs::path& file) {
    // Only the time of last change moves, by one hour; the content stays the same.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

} // namespace

TEST_F(LoadButtonMenuTest, TheTitleOnlyReadsAFileItCouldReadOnlyInPart) {
    // Valid JSON with two values of the wrong type: a number as the slot id and a number in a list
    // of strings. The name can still be read, so the slot counts as usable.
    const std::string partly =
        R"({"PlayerName": "Ana", "SlotGuid": 7, "JournalSectionsCompleted": ["Forest", 7]})";
    fs::create_directories(SlotFile(1).parent_path());
    std::ofstream(SlotFile(1), std::ios::binary) << partly;
    LoadButtonMenu& button = MakeButton(1);
    EXPECT_EQ(button.UserText->text, "Ana");
    EXPECT_FALSE(button.IsItDamaged());
    button.checkFiles();
    std::ifstream in(SlotFile(1), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), partly);
    // Neither a rewrite nor a copy set aside is wanted here, as looking at the title must not
    // alter a file it understood only in part.
    EXPECT_FALSE(fs::exists(SlotFile(1).string() + ".damaged"));
}

TEST_F(LoadButtonMenuTest, ADamagedSlotIsToldOnceNamingItsFileAndSlot) {
    fs::create_directories(SlotFile(2).parent_path());
    std::ofstream(SlotFile(2), std::ios::binary) << "{\"PlayerName\": \"Zad\", \"Dungeonq";
    LoadButtonMenu& button = MakeButton(2);
    // Twelve refreshes and a second button for the same slot must still leave one error in the
    // log, so what was reported has to be remembered outside the button.
    for (int refresh = 0; refresh < 12; ++refresh)
        button.checkFiles();
    MakeButton(2); // the title shown again
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "Slot 2"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, SlotFile(2).string()));

    // Another state of the file is told again, once.
    std::ofstream(SlotFile(2), std::ios::binary | std::ios::trunc) << "[\"not a record\"]";
    for (int refresh = 0; refresh < 5; ++refresh)
        button.checkFiles();
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(button.IsItDamaged());
}

TEST_F(LoadButtonMenuTest, ASlotIsReadOncePerVersionOfItsFile) {
    SaveData record;
    record.PlayerName = "Mo";
    // The id is set in advance, so the button has no reason to write one into the file, which
    // would make it a new version.
    record.SlotGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    Write(record, 1);
    Settle(SlotFile(1));
    LoadButtonMenu& button = MakeButton(1);
    ASSERT_EQ(button.UserText->text, "Mo");
    // The baseline is taken after the first showing. Ten refreshes, a state query and a second
    // button must then add no read at all.
    const std::uint64_t reads = engine::DataFolder::FilesReadForTests();
    for (int refresh = 0; refresh < 10; ++refresh)
        button.checkFiles();
    EXPECT_EQ(SerializationManager::GetSlotFileState(1), SlotFileState::Loaded);
    LoadButtonMenu& again = MakeButton(1); // the title shown again
    EXPECT_EQ(again.UserText->text, "Mo");
    EXPECT_EQ(engine::DataFolder::FilesReadForTests(), reads);

    record.PlayerName = "Moana";
    // A new version of the file: the save and the ten refreshes after it may together cost one
    // read, and the new name must appear.
    Write(record, 1);
    Settle(SlotFile(1));
    for (int refresh = 0; refresh < 10; ++refresh)
        button.checkFiles();
    EXPECT_EQ(button.UserText->text, "Moana");
    EXPECT_EQ(engine::DataFolder::FilesReadForTests(), reads + 1);
}
