#include "foundation/platform/DummyAchievementHandler.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TestWorld.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
class DummyAchievementHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = engine::DataFolder::Root();
        root = fs::temp_directory_path() / "zad-dummy-achievements";
        // Removes anything an interrupted earlier run left behind.
        fs::remove_all(root);
        engine::DataFolder::SetRoot(root.string());
        engine::KeyValueStore::DeleteAll();
    }
    void TearDown() override {
        // The store is emptied while the temporary root is still set, and only then is the old
        // root restored.
        engine::KeyValueStore::DeleteAll();
        engine::DataFolder::SetRoot(previousRoot);
        fs::remove_all(root);
    }

    TestWorld world;
    std::string previousRoot;
    fs::path root;
};
} // namespace

TEST_F(DummyAchievementHandlerTest, KeepsUnlocksInTheStoreAndListsEachKeyOnce) {
    DummyAchievementHandler dummy;
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Using DummyAchievementHandler"));
    EXPECT_FALSE(dummy.IsUnlocked("lv_ch1"));
    EXPECT_TRUE(world.log.Contains("Achievement lv_ch1 is unlocked? False"));

    dummy.Unlock("lv_ch1");
    // The repeat must only log; the key list below still names lv_ch1 once.
    dummy.Unlock("lv_ch1");
    dummy.Unlock("lv_ch2");
    EXPECT_TRUE(world.log.Contains("Achievement lv_ch1 unlocked!"));
    EXPECT_TRUE(world.log.Contains("Achievement lv_ch1 already unlocked"));
    EXPECT_EQ(engine::KeyValueStore::GetString("Dummy_Achievements_Keys"), "Dummy_lv_ch1,Dummy_lv_ch2");
    EXPECT_TRUE(dummy.IsUnlocked("lv_ch2"));

    dummy.ResetAll();
    EXPECT_FALSE(engine::KeyValueStore::HasKey("Dummy_lv_ch1"));
    EXPECT_FALSE(engine::KeyValueStore::HasKey("Dummy_lv_ch2"));
    // The reset removes the key of each achievement, but the entry for the list itself remains.
    EXPECT_TRUE(engine::KeyValueStore::HasKey("Dummy_Achievements_Keys"));

    dummy.DoProgress("lv_fish", 3);
    EXPECT_TRUE(world.log.Contains("Called DoProgress for lv_fish with value 3"));
}
