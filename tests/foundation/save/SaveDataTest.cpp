/*
 * Checks the one current SaveData record and the code that follows it: the blank record made on
 * first read, replacing and clearing it, coins passed on to the hero, and a developer view that
 * copies the record on slot updates. The current record outlives a single test, so the fixture
 * clears it before and after each one.
 */
#include "foundation/save/SaveData.h"
#include "foundation/core/GameController.h"
#include "foundation/save/ClothingSystemSaveData.h"
#include "foundation/save/CurrentSaveData.h"
#include "foundation/save/SerializationManager.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }
};
} // namespace

TEST_F(SaveDataTest, FirstReadCreatesOneBlankRecordWithTheConstructorDefaults) {
    SaveData& first = SaveData::current();
    SaveData& second = SaveData::current();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.currentChapter, 1);
    EXPECT_EQ(first.BagLimitCoins, 999);
    EXPECT_TRUE(first.version.empty());
    EXPECT_TRUE(first.CoronyaEventIndex.empty());
    EXPECT_TRUE(first.CoronyaMirrorEvent.empty());
    EXPECT_FALSE(first.isDebugData);
    EXPECT_TRUE(first.Dungeonquest.empty());
    EXPECT_TRUE(first.ItemsPicked.empty());
    EXPECT_TRUE(first.DiggingSpotsSaveData.empty());
    EXPECT_EQ(first.mapSaveData.beachUnlocked + first.mapSaveData.starMountainsCollected, 0);
}

TEST_F(SaveDataTest, SettingNoneStartsTheNextReadBlank) {
    SaveData::current().PlayerCoins = 40;
    // Clearing drops the record together with its 40 coins, so the next read has to build a new
    // one.
    SaveData::current(nullptr);
    EXPECT_EQ(SaveData::current().PlayerCoins, 0);
    auto loaded = std::make_shared<SaveData>();
    loaded->PlayerName = "Zad";
    SaveData::current(loaded);
    // The same address shows that the record handed in is itself the current one, not a copy.
    EXPECT_EQ(&SaveData::current(), loaded.get());
}

TEST_F(SaveDataTest, SetCoinsCapsAt999WithNoLowerBoundAndReachesTheHero) {
    TestWorld world;
    world.Spawn<GameController>(); // hands the stored coins on to the hero
    PlayerController& hero = world.Spawn<PlayerController>();
    // Only the upper end is limited: 1500 comes down to 999, while 999, 998 and even -5 are stored
    // as asked.
    const struct { int asked, stored; } cases[] = {{1500, 999}, {999, 999}, {998, 998}, {-5, -5}};
    for (const auto& c : cases) {
        SaveData::current().SetCoins(c.asked);
        EXPECT_EQ(SaveData::current().PlayerCoins, c.stored) << c.asked;
        EXPECT_EQ(hero.coins(), c.stored) << c.asked;
    }
}

TEST_F(SaveDataTest, NewRecordsStartWithTheirListsEmpty) {
    EXPECT_TRUE(ClothingSystemSaveData{}.outfitsUnlocked.empty());
    EXPECT_TRUE(ShopDataSave{}.emptyPositions.empty());
    EXPECT_TRUE(BlockerOfferingSaveData{}.statuesCompleted.empty());
    EXPECT_EQ(FlowersSaveData{}.type, Enums::TypeOfFlower::ArumLily);
}

TEST_F(SaveDataTest, DeveloperViewFollowsSlotUpdatesOnlyWhileActive) {
    TestWorld world;
    SaveData::current().PlayerName = "First";
    CurrentSaveData& view = world.Spawn<CurrentSaveData>();
    // No slot event has been raised at this point, so the view must have picked up the name by
    // itself.
    world.StepFrames(1);
    EXPECT_EQ(view.dataToShow.PlayerName, "First");

    SaveData::current().PlayerName = "Second";
    SerializationManager::OnUpdateSaveFile.Invoke();
    EXPECT_EQ(view.dataToShow.PlayerName, "Second");

    // An inactive view must miss the event, so it still shows "Second" after the record has become
    // "Third".
    view.GetObject().SetActive(false);
    SaveData::current().PlayerName = "Third";
    SerializationManager::OnUpdateSaveFile.Invoke();
    EXPECT_EQ(view.dataToShow.PlayerName, "Second");
}
