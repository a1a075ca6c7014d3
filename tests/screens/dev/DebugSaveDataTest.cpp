/*
 * Checks that a debug record is stamped with the running scene and the hero's position, and that
 * playing a debug asset works on a copy of its record.
 */
#include "screens/dev/DebugSaveData.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class DebugSaveDataTest : public ::testing::Test {
protected:
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
};

TEST_F(DebugSaveDataTest, TheStampTakesTheSceneAndTheHerosWholeUnitPlace) {
    hero.GetTransform().SetPosition(engine::Vector3(3.7f, -2.6f, 0.0f));
    SaveData record;
    DebugSaveData::SetNewData(record);
    EXPECT_TRUE(record.isDebugData);
    EXPECT_EQ(record.LastPlayedScene, "Test");
    // The fraction is cut off towards zero, not floored: 3.7 gives 3 and -2.6 gives -2, where
    // flooring would give -3.
    EXPECT_EQ(record.debugPositionX, 3);
    EXPECT_EQ(record.debugPositionY, -2);
}

TEST_F(DebugSaveDataTest, PlayingTheRecordLeavesTheAssetAsItWas) {
    DebugSaveData asset;
    asset.data.PlayerName = "Dev";
    asset.SetAsCurrent();
    EXPECT_EQ(SaveData::current().PlayerName, "Dev");
    SaveData::current().PlayerName = "Changed";
    EXPECT_EQ(asset.data.PlayerName, "Dev");
}

} // namespace
