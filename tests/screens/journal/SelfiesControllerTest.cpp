/*
 * Checks how LoadSaveDataInfo brings the selfie catalogue and the save's selfie records together.
 * An empty save list is filled with locked records, while a filled one is copied onto the
 * catalogue by id. The same call can also complete the journal section and choose the picture of
 * one special selfie, so each test prepares the save and the catalogue first and then loads.
 */
#include "screens/journal/SelfiesController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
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
        // The save is shared by the whole process, so it is dropped before and after each test to
        // keep records from leaking between them.
        SaveData::current(nullptr);
        selfies.selfiesData = catalogue;
        catalogue->selfies.resize(3);
        for (int i = 0; i < 3; ++i)
            catalogue->selfies[static_cast<std::size_t>(i)].id = i + 1;
        hub.selfiesController = &selfies;
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Members are built in this order, and the two spawns below need a finished world.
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

// The records are out of order on purpose: matching by position would unlock the wrong entries.
// The flag set beforehand on id 1 must be cleared, since its record says 0.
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

TEST_F(SelfiesControllerTest, TheTurtlesSelfieShowsHowTheLostBooksStoryEnded) {
    catalogue->selfies[2].id = SelfiesController::HanzoSelfieId;
    auto authored = std::make_shared<engine::Sprite>();
    catalogue->selfies[2].selfieImage = authored;
    selfies.hanzoDeadSelfie = std::make_shared<engine::Sprite>();
    selfies.hanzoAliveSelfie = std::make_shared<engine::Sprite>();
    selfies.LoadSaveDataInfo();
    EXPECT_EQ(catalogue->selfies[2].selfieImage, authored)
        << "a fresh save's first call only makes the records";
    EXPECT_FALSE(catalogue->selfies[2].isUnlocked);
    // The state returns to 0 at the end to show that the picture is chosen anew on each load and
    // can change back.
    const struct {
        int completedOnDead;
        std::shared_ptr<engine::Sprite> picture;
    } cases[] = {{0, selfies.hanzoAliveSelfie}, {1, selfies.hanzoDeadSelfie}, {0, selfies.hanzoAliveSelfie}};
    for (const auto& c : cases) {
        SaveData::current().HanzoBooksCompletedOnDead = c.completedOnDead;
        selfies.LoadSaveDataInfo();
        EXPECT_EQ(catalogue->selfies[2].selfieImage, c.picture) << c.completedOnDead;
    }
    const std::shared_ptr<engine::Sprite> alive = selfies.hanzoAliveSelfie;
    // The flag is still 0, which asks for the alive picture, but with none set the load must not
    // replace the current picture with null.
    selfies.hanzoAliveSelfie = nullptr;
    selfies.LoadSaveDataInfo();
    EXPECT_EQ(catalogue->selfies[2].selfieImage, alive) << "no picture given: the last one stays";
}

} // namespace
