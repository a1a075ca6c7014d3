#include "screens/journal/SelfiesController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "screens/journal/SelfiesData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class SelfiesControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        selfies.selfiesData = catalogue;
        catalogue->selfies.resize(3);
        for (int i = 0; i < 3; ++i)
            catalogue->selfies[static_cast<std::size_t>(i)].id = i + 1;
        hub.selfiesController = &selfies;
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    GameController& hub = world.Spawn<GameController>();
    SelfiesController& selfies = world.Spawn<SelfiesController>();
    std::shared_ptr<SelfiesData> catalogue = std::make_shared<SelfiesData>();
};

TEST_F(SelfiesControllerTest, AnEmptySaveListGetsOneLockedRecordPerSelfie) {
    selfies.LoadSaveDataInfo();
    ASSERT_EQ(SaveData::current().SelfiesSaveData.size(), 3u);
    EXPECT_EQ(SaveData::current().SelfiesSaveData[2].id, 3);
    EXPECT_EQ(SaveData::current().SelfiesSaveData[2].isUnlocked, 0);
}

TEST_F(SelfiesControllerTest, SavedFlagsReachTheSelfieOfTheSameId) {
    SaveData::current().SelfiesSaveData = {{3, 1}, {1, 0}, {2, 1}};
    catalogue->selfies[0].isUnlocked = true; // left from another slot
    selfies.LoadSaveDataInfo();
    EXPECT_FALSE(catalogue->selfies[0].isUnlocked);
    EXPECT_TRUE(catalogue->selfies[1].isUnlocked);
    EXPECT_TRUE(catalogue->selfies[2].isUnlocked);
}

TEST_F(SelfiesControllerTest, LoadingACompleteListCompletesTheSection) {
    SaveData::current().SelfiesSaveData = {{1, 1}, {2, 1}, {3, 1}};
    selfies.LoadSaveDataInfo();
    ASSERT_EQ(SaveData::current().JournalSectionsCompleted.size(), 1u);
    EXPECT_EQ(SaveData::current().JournalSectionsCompleted[0], "Selfies");
}

} // namespace
