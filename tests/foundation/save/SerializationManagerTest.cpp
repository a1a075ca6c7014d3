/*
 * Drives SerializationManager against real files in a temporary data folder and looks at the
 * record returned, the bytes on disk, the log, and the slot update event, counted in raised. The
 * tests follow a slot file through naming, writing, reading with defaults and gaining a slot id,
 * then through missing, damaged, partly readable and unwritable files. The data folder root, the
 * current SaveData and the event reach beyond a single test, so the fixture sets them up before
 * each one and puts them back afterwards.
 */
#include "foundation/save/SerializationManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/core/GameController.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using engine::LogLevel;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the parent folder first, because an ofstream does not create folders and its failure
// would go unnoticed here. The stream is a temporary that closes at the end of its statement, so
// the file is complete on return.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Accepts 36 characters with dashes at positions 8, 13, 18 and 23 and lower-case hex digits
// elsewhere. Upper-case digits are rejected.
bool IsGuid(const std::string& id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        // The position decides which test applies. The cast is needed because isdigit is undefined
        // for negative char values.
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

class SerializationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before SetRoot below changes the root, so that TearDown can restore
        // it.
        previousRoot = std::string(engine::DataFolder::Root());
        // The running test's name keeps the folders of different tests apart, and the removal
        // below clears what an aborted run may have left.
        root = fs::temp_directory_path() /
               ("zad-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        engine::DataFolder::SetRoot(root.string());
        SaveData::current(nullptr);
        updates = SerializationManager::OnUpdateSaveFile.Subscribe([this] { ++raised; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is released first and cannot count anything the
        // rest of the teardown causes.
        updates.Release();
        SaveData::current(nullptr);
        engine::DataFolder::SetRoot(previousRoot);
        fs::remove_all(root);
    }

    // Spells the name out instead of asking GetSavePath, so the tests have an independent
    // expectation. The zero is fixed text: slot 3 gives LV_S03.save and slot 12 gives
    // LV_S012.save.
    fs::path SlotFile(int slot) const { return root / "saves" / ("LV_S0" + std::to_string(slot) + ".save"); }

    TestWorld world;
    fs::path root;
    std::string previousRoot;
    engine::Subscription updates;
    int raised = 0;
};

} // namespace

TEST_F(SerializationManagerTest, SlotPathsUseAFixedZeroNotAWidth) {
    EXPECT_EQ(fs::path(SerializationManager::GetSavePath(3)), SlotFile(3));
    EXPECT_EQ(fs::path(SerializationManager::GetSavePath(12)).filename().string(), "LV_S012.save");
    // Asking for a path must not create the saves folder.
    EXPECT_FALSE(fs::exists(root / "saves"));
}

TEST_F(SerializationManagerTest, BlankRecordIsWrittenInThePinnedForm) {
    std::string golden = ReadFile(fs::path(ZAD_TEST_SOURCE_DIR) / "tests/foundation/save/BlankSaveData.json");
    ASSERT_FALSE(golden.empty());

    SaveData blank;
    ASSERT_TRUE(SerializationManager::Save(&blank, 1, true));
    // Save writes the version into the caller's record too. That is why the golden text is
    // compared with a new SaveData below and not with this one.
    EXPECT_EQ(blank.version, engine::Application::Version());
    std::string written = ReadFile(SlotFile(1));
    // The golden file holds the blank record before its version is stamped.
    PlainJsonSerialization json;
    EXPECT_EQ(json.ToJson(SaveData{}, true), golden);
    SaveData stamped;
    stamped.version = std::string(engine::Application::Version());
    EXPECT_EQ(written, json.ToJson(stamped, true));
    // This member is left out of the written text altogether; the reading test below shows that it
    // is not read either.
    EXPECT_EQ(written.find("DiggingSpotsSaveData"), std::string::npos);
    EXPECT_LT(written.find("\"version\""), written.find("\"isDebugData\""));
    EXPECT_NE(written.find("\"isDebugData\": false"), std::string::npos);
    EXPECT_EQ(raised, 1);
}

TEST_F(SerializationManagerTest, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // The text leaves out many members, adds unknown ones both at the top and inside mapSaveData,
    // and gives an entry for DiggingSpotsSaveData.
    WriteFile(SlotFile(2), R"({
  "SlotGuid": "0f8fad5b-d9cb-469f-a165-70867728950e",
  "PlayerName": "Zad",
  "PlayerCoins": 120,
  "NoSuchMember": [1, 2, 3],
  "mapSaveData": {"desertUnlocked": 1, "extra": true},
  "FlowersSaveData": [{"type": 34, "color": "Red", "hoursPassed": 5}],
  "Dungeonquest": [{"ID": 14, "QuestName": "Floor", "IsItDone": 1}],
  "DiggingSpotsSaveData": {"x": {"id": "x", "firstTimeDiscovered": 1}}
})");
    std::shared_ptr<SaveData> record = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerName, "Zad");
    EXPECT_EQ(record->PlayerCoins, 120);
    EXPECT_EQ(record->currentChapter, 1);
    EXPECT_EQ(record->BagLimitCoins, 999);
    EXPECT_EQ(record->mapSaveData.desertUnlocked, 1);
    EXPECT_EQ(record->mapSaveData.beachUnlocked, 0);
    ASSERT_EQ(record->FlowersSaveData.size(), 1u);
    // Enums are stored as numbers: the 34 in the text comes back as Avocado.
    EXPECT_EQ(record->FlowersSaveData[0].type, Enums::TypeOfFlower::Avocado);
    EXPECT_EQ(record->FlowersSaveData[0].hoursPassed, 5);
    ASSERT_EQ(record->Dungeonquest.size(), 1u);
    EXPECT_EQ(record->Dungeonquest[0].IsItDone, 1);
    EXPECT_EQ(record->Dungeonquest[0].ShowedStatue, 0);
    // The entry "x" in the text is not taken over.
    EXPECT_TRUE(record->DiggingSpotsSaveData.empty());
    // The file already has a slot id, so there is no rewrite and only the load raises the event.
    EXPECT_EQ(raised, 1);
}

TEST_F(SerializationManagerTest, FileWithoutSlotIdGetsOneAndIsRewrittenOnce) {
    SaveData old;
    old.PlayerSlot = 2;
    old.PlayerName = "Ana";
    old.version = "0.0.1-old";
    WriteFile(SlotFile(2), PlainJsonSerialization().ToJson(old, true));

    std::shared_ptr<SaveData> first = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsGuid(first->SlotGuid)) << first->SlotGuid;
    // One event comes from the load and one from the rewrite that stores the new id.
    EXPECT_EQ(raised, 2);
    const std::string rewritten = ReadFile(SlotFile(2));
    EXPECT_NE(rewritten.find(first->SlotGuid), std::string::npos);
    EXPECT_NE(rewritten.find(std::string(engine::Application::Version())), std::string::npos);

    std::shared_ptr<SaveData> second = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->SlotGuid, first->SlotGuid);
    // The id is now in the file, so the second load adds a single event, 2 + 1 = 3, and leaves the
    // bytes alone.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(ReadFile(SlotFile(2)), rewritten);
}

// The file of slot 3 claims PlayerSlot 1 and has no id, so loading it causes a rewrite. That
// rewrite must go by the path that was read: going by the record's own number would replace the
// other game stored in slot 1.
TEST_F(SerializationManagerTest, RewriteGoesBackToTheFileReadEvenWhenItsSlotNumberDisagrees) {
    SaveData stray;
    stray.PlayerSlot = 1;
    stray.PlayerName = "Stray";
    WriteFile(SlotFile(3), PlainJsonSerialization().ToJson(stray, true));
    SaveData other;
    other.PlayerName = "Other";
    ASSERT_TRUE(SerializationManager::Save(&other, 1, true));
    const std::string slotOne = ReadFile(SlotFile(1));

    ASSERT_TRUE(SerializationManager::Load(SerializationManager::GetSavePath(3)));
    EXPECT_EQ(ReadFile(SlotFile(1)), slotOne);
    EXPECT_NE(ReadFile(SlotFile(3)).find("SlotGuid\": \""), std::string::npos);
}

TEST_F(SerializationManagerTest, WriteStampsTheVersionAndUsesTheHubSlotUnlessOverwritten) {
    GameController& hub = world.Spawn<GameController>();
    hub.currentSaveFileIndex = 4;
    SaveData record;
    record.version = "0.0.1-old";
    // With false as the last argument the hub's currentSaveFileIndex, 4, decides the slot and the
    // 9 is ignored. With true, as in the other tests, the number passed in is used.
    ASSERT_TRUE(SerializationManager::Save(&record, 9, false));
    EXPECT_TRUE(fs::exists(SlotFile(4)));
    EXPECT_FALSE(fs::exists(SlotFile(9)));
    EXPECT_EQ(record.version, engine::Application::Version());
    EXPECT_FALSE(SerializationManager::IsDifferentGameVersion(record));
}

// A refused save must leave no trace: no slot file and no event that would make listeners refresh.
TEST_F(SerializationManagerTest, NoneAndDeveloperRecordsAreRefusedWithoutAnEvent) {
    SaveData debug;
    debug.isDebugData = true;
    EXPECT_FALSE(SerializationManager::Save(&debug, 1, true));
    EXPECT_FALSE(SerializationManager::Save(nullptr, 1, true));
    EXPECT_FALSE(fs::exists(SlotFile(1)));
    EXPECT_EQ(raised, 0);
}

TEST_F(SerializationManagerTest, HubSlotWithoutAHubIsRefused) {
    SaveData record;
    // The slot would have to come from the hub. Without one the save fails and does not fall back
    // on the 1 passed in.
    EXPECT_FALSE(SerializationManager::Save(&record, 1, false));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no GameController"));
}

TEST_F(SerializationManagerTest, MissingAndDamagedFilesAreToldApartAndDamagedOnesLeftAlone) {
    // Starts as Loaded so that the checks below can only pass if Load sets the state itself.
    SlotFileState state = SlotFileState::Loaded;
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(1), state));
    EXPECT_EQ(state, SlotFileState::Missing);
    EXPECT_EQ(SerializationManager::GetSlotFileState(1), SlotFileState::Missing);
    EXPECT_EQ(raised, 0);

    // The text breaks off where a value should follow, so it cannot be parsed as JSON.
    const std::string damaged = "{\"PlayerName\": \"Zad\", \"PlayerCoins\": ";
    WriteFile(SlotFile(1), damaged);
    EXPECT_FALSE(SerializationManager::Load(SerializationManager::GetSavePath(1), state));
    EXPECT_EQ(state, SlotFileState::Damaged);
    EXPECT_EQ(SerializationManager::GetSlotFileState(1), SlotFileState::Damaged);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "damaged"));
    // Neither loading a damaged file nor asking for its state may change its bytes, since they are
    // all that is left of that game.
    EXPECT_EQ(ReadFile(SlotFile(1)), damaged);
    EXPECT_EQ(raised, 0);
}

TEST_F(SerializationManagerTest, PathsOutsideTheDataFolderAreRefused) {
    EXPECT_FALSE(SerializationManager::Load("/etc/passwd"));
    // This path begins with the root's own text and leaves it through "..", so comparing the start
    // of the string would not be enough to refuse it.
    EXPECT_FALSE(SerializationManager::Load(root.string() + "/../outside.save"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "outside the data folder"));
}

TEST_F(SerializationManagerTest, FailedWriteReportsFailureAndKeepsTheOldFileWhole) {
    SaveData record;
    record.PlayerName = "Before";
    ASSERT_TRUE(SerializationManager::Save(&record, 1, true));
    const std::string before = ReadFile(SlotFile(1));

    // The faults stand for failures at different steps of a write, from opening the file to the
    // final rename. After a failure at any of them the slot must still hold its earlier bytes.
    for (engine::WriteFault fault : {engine::WriteFault::Open, engine::WriteFault::ShortWrite,
                                     engine::WriteFault::Sync, engine::WriteFault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Without clearing, the message from an earlier round would satisfy the log check of a
        // later one.
        world.log.Clear();
        record.PlayerName = "After";
        engine::DataFolder::InjectWriteFaultForTests(fault);
        EXPECT_FALSE(SerializationManager::Save(&record, 1, true));
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, "previous file was kept"));
        EXPECT_EQ(ReadFile(SlotFile(1)), before);
    }
    // Nothing resets the fault after the loop, so this success also shows that an injected fault
    // does not outlast the save it made fail.
    EXPECT_TRUE(SerializationManager::Save(&record, 1, true));
    EXPECT_NE(ReadFile(SlotFile(1)), before);
}

namespace {

// Valid JSON whose slot id is no string and one of whose lists holds a number among its names.
const std::string PartlyReadable = R"({
    "PlayerName": "Ana",
    "PlayerSlot": 2,
    "SlotGuid": 7,
    "JournalSectionsCompleted": ["Forest", "Village", 7],
    "PlayerCoins": 55
})";

} // namespace

TEST_F(SerializationManagerTest, AFileReadInPartIsNeverWrittenBackOnSight) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"id not a string, a list with a number", PartlyReadable},
        {"no id, a member of the wrong type", R"({"PlayerName": "Ana", "PlayerCoins": "many"})"},
        {"no id, a member given twice", R"({"PlayerName": "Zad", "PlayerCoins": 3, "PlayerName": "Ana"})"},
        {"no id, a member this build does not know", R"({"PlayerName": "Ana", "FromANewerBuild": [1, 2]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.log.Clear();
        raised = 0;
        fs::remove_all(root / "saves");
        WriteFile(SlotFile(2), c.text);

        SlotFileRead read;
        std::shared_ptr<SaveData> record =
            SerializationManager::Load(SerializationManager::GetSavePath(2), read);
        ASSERT_TRUE(record);
        EXPECT_EQ(read.state, SlotFileState::Loaded);
        EXPECT_FALSE(read.whole);
        // In the case with the doubled member the text has "Zad" first and "Ana" later, so the
        // later value wins.
        EXPECT_EQ(record->PlayerName, "Ana");
        EXPECT_TRUE(IsGuid(record->SlotGuid)) << "the game in play has an id before its first save";
        EXPECT_EQ(ReadFile(SlotFile(2)), c.text) << "nothing was written";
        // A rewrite would have raised a second event.
        EXPECT_EQ(raised, 1);
        // The first case has two unreadable members and still gives one warning, so the problems
        // of a file are gathered into a single message.
        EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Slot 2"));
        EXPECT_TRUE(world.log.Contains(LogLevel::Warning, SlotFile(2).string()));
    }
    // Each round clears the log, so this looks at the last case alone, the one with the unknown
    // member FromANewerBuild.
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "names no field"));
}

// Follows a partly read record through its next saves. The original is first kept under a name
// ending in .damaged, and only then is the slot file written.
TEST_F(SerializationManagerTest, TheNextSaveOfAPartlyReadRecordKeepsTheOriginalBesideIt) {
    GameController& hub = world.Spawn<GameController>();
    hub.currentSaveFileIndex = 2;
    WriteFile(SlotFile(2), PartlyReadable);
    std::shared_ptr<SaveData> record = SerializationManager::Load(SerializationManager::GetSavePath(2));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->JournalSectionsCompleted.empty()) << "a list with a bad element is dropped whole";
    const std::string id = record->SlotGuid;

    // Without its copy the original must stay where it is.
    engine::DataFolder::InjectWriteFaultForTests(engine::WriteFault::Rename);
    // The fault strikes while the copy is being made, so Save gives up before it touches the slot
    // file.
    EXPECT_FALSE(SerializationManager::Save(record.get(), 0, false));
    EXPECT_EQ(ReadFile(SlotFile(2)), PartlyReadable);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "not written over"));

    // The failed attempt must not make the manager forget that this record was read in part: the
    // second try still keeps the original first.
    ASSERT_TRUE(SerializationManager::Save(record.get(), 0, false));
    const fs::path kept = root / "saves" / "LV_S02.save.damaged";
    EXPECT_EQ(ReadFile(kept), PartlyReadable);
    SlotFileRead read;
    std::shared_ptr<SaveData> again = SerializationManager::Load(SerializationManager::GetSavePath(2), read);
    ASSERT_TRUE(again);
    EXPECT_TRUE(read.whole);
    EXPECT_EQ(again->SlotGuid, id) << "the id given at the load is the one written";
    EXPECT_EQ(again->PlayerCoins, 55);

    // Once written whole, later saves keep nothing more.
    ASSERT_TRUE(SerializationManager::Save(again.get(), 0, false));
    // A further copy would take the name ending in .2, so its absence shows that a record read
    // whole is saved without one.
    EXPECT_FALSE(fs::exists(root / "saves" / "LV_S02.save.damaged.2"));
    EXPECT_EQ(ReadFile(kept), PartlyReadable);
}

// The name ending in .damaged is already taken, so the new copy moves on to .damaged.2. Reusing
// the first name would destroy an original kept earlier.
TEST_F(SerializationManagerTest, AnEarlierKeptCopyIsNeverReplaced) {
    WriteFile(root / "saves" / "LV_S01.save.damaged", "older");
    WriteFile(SlotFile(1), PartlyReadable);
    std::shared_ptr<SaveData> record = SerializationManager::Load(SerializationManager::GetSavePath(1));
    ASSERT_TRUE(record);
    ASSERT_TRUE(SerializationManager::Save(record.get(), 1, true));
    EXPECT_EQ(ReadFile(root / "saves" / "LV_S01.save.damaged"), "older");
    EXPECT_EQ(ReadFile(root / "saves" / "LV_S01.save.damaged.2"), PartlyReadable);
}

// The reverse of GetSavePath, and it must be strict. The refused paths lack the fixed zero, lie
// outside the saves folder, name a kept copy, have a letter in the number, or have nothing to do
// with slots.
TEST_F(SerializationManagerTest, SlotsAreNamedBackFromTheirPathsOnly) {
    EXPECT_EQ(SerializationManager::SlotOfPath(SerializationManager::GetSavePath(3)), 3);
    EXPECT_EQ(SerializationManager::SlotOfPath(SerializationManager::GetSavePath(12)), 12);
    for (const std::string& other :
         {(root / "saves" / "LV_S1.save").string(), (root / "LV_S01.save").string(),
          (root / "saves" / "LV_S01.save.damaged").string(), (root / "saves" / "LV_S0x.save").string(),
          std::string("/etc/passwd")})
        EXPECT_FALSE(SerializationManager::SlotOfPath(other).has_value()) << other;
}

// Settings, slots and analytics all work in the same data folder and all fail when it is unusable.
// The cause must be logged once, not once for each of them.
TEST_F(SerializationManagerTest, ADataFolderThatCannotBeUsedIsToldOnceForTheWholeBoot) {
    struct Case {
        const char* what;
        std::string reason;
    };
    // The expected reasons are taken from the standard error codes, so they match the wording of
    // the platform the test runs on.
    const Case cases[] = {
        {"a link loop", std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
        {"a file", std::make_error_code(std::errc::not_a_directory).message()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = root / ("data-" + std::to_string(++n));
        // The link made below points to itself and can never be resolved. The name is wrapped in a
        // std::string to compare its text and not the pointer.
        if (std::string(c.what) == "a link loop")
            fs::create_symlink(data, data);
        else
            WriteFile(data, "not a folder");
        engine::DataFolder::SetRoot(data.string());
        // Each case expects an error of its own, so the rule of telling it once starts afresh when
        // the root changes.
        world.log.Clear();
        // The settings, the title's three slots, an event, a new game's first save.
        engine::KeyValueStore::Load();
        // A slot in an unusable folder counts as missing, not as damaged, because there is no file
        // content to judge.
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(SerializationManager::GetSlotFileState(slot), SlotFileState::Missing);
        engine::JsonLinesAnalytics().Send({"custom_gameStart", {}});
        SaveData record;
        EXPECT_FALSE(SerializationManager::Save(&record, 1, true));
        engine::KeyValueStore::SetInt("SelectedLanguage", 1);
        EXPECT_FALSE(engine::KeyValueStore::Save());

        EXPECT_EQ(world.log.Count(LogLevel::Error), 1);
        EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, data.string()));
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, c.reason));
        // The failure must not be mistaken for a path that leaves the data folder, which has a
        // message of its own.
        EXPECT_FALSE(world.log.Contains("outside"));
    }
    engine::DataFolder::SetRoot(root.string());
}
