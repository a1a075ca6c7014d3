/*
 * Tests how a list of quest statuses is turned into text and kept per save slot in the key-value
 * store. Writing encodes the integers and stores them under a key tied to the current save's slot
 * id; reading finds that key again and decodes its text. Text that fails to decode yields an empty
 * list and a warning naming the key. The current save is global state, so the fixture resets it
 * around each test.
 */
#include "quests/oldest/QuestUnlockStatusStore.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class QuestUnlockStatusStoreTest : public ::testing::Test {
protected:
    TestWorld world;
    void SetUp() override {
        // Dropping the current save makes the next access start a new one, so no slot id carries
        // over from an earlier test.
        SaveData::current(nullptr);
        SaveData::current().SlotGuid = "slot-a";
    }
    void TearDown() override { SaveData::current(nullptr); }
};

// One marker byte plus three integers of four bytes is 13 bytes, which Base64 pads to 20
// characters. 258 is 1 * 256 + 2, so its low byte 2 comes first.
TEST_F(QuestUnlockStatusStoreTest, TheStoredTextIsAMarkerByteAndLittleEndianIntegersInBase64) {
    // 01 | 01 00 00 00 | 00 00 00 00 | 02 01 00 00
    EXPECT_EQ(QuestUnlockStatusStore::Encode({1, 0, 258}), "AQEAAAAAAAAAAgEAAA==");
    // An empty list still stores its marker, which keeps it apart from empty text, reported as
    // corrupt below.
    EXPECT_EQ(QuestUnlockStatusStore::Encode({}), "AQ==");
    EXPECT_EQ(QuestUnlockStatusStore::Decode("AQEAAAAAAAAAAgEAAA==", "k"), (std::vector<int>{1, 0, 258}));
}

TEST_F(QuestUnlockStatusStoreTest, AListSurvivesTheStoreAndAFreshLoad) {
    const std::vector<int> statuses = {1, 0, 1, 1, 0, -7};
    QuestUnlockStatusStore::Write(statuses);
    ASSERT_TRUE(engine::KeyValueStore::Save());
    ASSERT_TRUE(engine::KeyValueStore::Load());
    EXPECT_EQ(QuestUnlockStatusStore::Read(), statuses);
}

TEST_F(QuestUnlockStatusStoreTest, DamagedValuesAreLoggedAndReadAsEmpty) {
    struct Case {
        const char* what;
        const char* stored;
        const char* logged;
    };
    const std::string key = QuestUnlockStatusStore::Key();
    const Case cases[] = {
        {"not Base64 at all", "!!not base64!!", "Corrupt preference file for "},
        {"a character outside the alphabet", "AQEA*AAA", "Corrupt preference file for "},
        {"a length that is not a multiple of four", "AQEAAAA", "Corrupt preference file for "},
        {"padding in the middle", "AQ==AQEA", "Corrupt preference file for "},
        {"bytes that do not make whole integers", "AQEA", "Corrupt preference file for "},
        {"a marker other than an integer array", "AgEAAAA=", " is not a int array"},
        {"an empty text", "", "Corrupt preference file for "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, a warning from an earlier case could satisfy the checks for this one.
        world.log.Clear();
        engine::KeyValueStore::SetString(key, c.stored);
        EXPECT_TRUE(QuestUnlockStatusStore::Read().empty());
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_TRUE(world.log.Contains(key));
    }
}

TEST_F(QuestUnlockStatusStoreTest, EachSlotKeepsItsOwnListAndTheOldSharedKeyIsLeftAlone) {
    engine::KeyValueStore::SetString(QuestUnlockStatusStore::BaseKey, QuestUnlockStatusStore::Encode({1, 1}));
    EXPECT_TRUE(QuestUnlockStatusStore::Read().empty()); // a new game does not inherit another's quests
    QuestUnlockStatusStore::Write({1, 0});
    SaveData::current().SlotGuid = "slot-b";
    EXPECT_TRUE(QuestUnlockStatusStore::Read().empty());
    QuestUnlockStatusStore::Write({0, 1});
    SaveData::current().SlotGuid = "slot-a";
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{1, 0}));

    // Deletes the list of the current slot alone: "slot-b" and the base key keep theirs.
    QuestUnlockStatusStore::Delete();
    EXPECT_TRUE(QuestUnlockStatusStore::Read().empty());
    SaveData::current().SlotGuid = "slot-b";
    EXPECT_EQ(QuestUnlockStatusStore::Read(), (std::vector<int>{0, 1}));
    EXPECT_EQ(engine::KeyValueStore::GetString(QuestUnlockStatusStore::BaseKey),
              QuestUnlockStatusStore::Encode({1, 1}));
}

TEST_F(QuestUnlockStatusStoreTest, TwoNewGamesNotYetSavedDoNotShareAList) {
    SaveData::current().SlotGuid.clear();
    QuestUnlockStatusStore::Write({1, 1});
    // Read after the write, by which time the save has been given an id although it began with
    // none.
    const std::string firstGame = SaveData::current().SlotGuid;
    EXPECT_FALSE(firstGame.empty()) << "the game in play keeps the id its list is kept under";
    SaveData::current(nullptr); // another new game
    EXPECT_TRUE(QuestUnlockStatusStore::Read().empty());
    EXPECT_NE(SaveData::current().SlotGuid, firstGame);
}

} // namespace
