#include "content/ContentPack.h"
#include "content/kit/ScenesTower.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The lever room entered by the developer jump, with the first floor's record as given.
class LeverRoomTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 30.0f};

    LeverRoomTest() { content::RegisterContent(world.runtime); }
    ~LeverRoomTest() override { SaveData::current(nullptr); }

    void Enter(std::vector<TowerQuestSaveData> records) {
        SaveData::current(std::make_shared<SaveData>());
        SaveData::current().Dungeonquest = std::move(records);
        world.runtime.Scenes().LoadScene(content::LeverPuzzleScene);
        world.StepFrames(3);
        reward = world.runtime.FindObjectOfType<PuzzleRewardController>();
        cage = world.runtime.FindObjectOfType<CageItemPuzzles>();
        ASSERT_NE(reward, nullptr);
        ASSERT_NE(cage, nullptr);
    }
    engine::Object& Named(const char* name) const {
        engine::Object* object = world.runtime.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    engine::Object& Item() const { return *reward->itemObject.Get(); }
    engine::Object& Coin() const { return *reward->coinObject.Get(); }
    static TowerQuestSaveData Floor14(int done, int item) {
        TowerQuestSaveData record;
        record.ID = content::LeverPuzzleRoomIndex;
        record.IsItDone = done;
        record.ItemColected = item;
        return record;
    }

    PuzzleRewardController* reward = nullptr;
    CageItemPuzzles* cage = nullptr;
};

} // namespace

TEST_F(LeverRoomTest, TheJumpBringsTheHubAndTheHeroAndMakesTheRoomTheCurrentFloor) {
    Enter({});
    ASSERT_NE(GameController::Instance(), nullptr);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->RoomSaveIndex, content::LeverPuzzleRoomIndex);
    ASSERT_EQ(SaveData::current().Dungeonquest.size(), 1u);
    EXPECT_EQ(SaveData::current().Dungeonquest[0].QuestName, "LeverPuzzle");
    EXPECT_FALSE(Item().ActiveSelf());
    EXPECT_FALSE(cage->IsCageDown());
    EXPECT_TRUE(Named("Lever").GetComponentInChildren<InteractionSource>()->Enabled());
}

TEST_F(LeverRoomTest, ASolvedRoomWhoseCrownWaitsIsShownSolvedWithTheCageOpen) {
    Enter({Floor14(1, 0)});
    EXPECT_TRUE(reward->IsSolved());
    EXPECT_TRUE(Item().ActiveSelf());
    EXPECT_TRUE(cage->IsCageDown());
    EXPECT_EQ(Named("Lever").GetComponent<engine::SpriteRenderer>()->sprite->name, "Lever.Pulled");
    EXPECT_FALSE(Named("Lever").GetComponentInChildren<InteractionSource>()->Enabled());
    EXPECT_TRUE(PlayerController::Instance()->currentPlayerActionsCalls.empty());
}

TEST_F(LeverRoomTest, ARoomWhoseCrownWasTakenPlaysAgainAndPaysACoin) {
    Enter({Floor14(1, 1)});
    EXPECT_FALSE(reward->IsSolved());
    EXPECT_FALSE(Item().ActiveSelf());
    EXPECT_FALSE(cage->IsCageDown());
    reward->PuzzleSolved();
    world.StepSeconds(10.0f);
    EXPECT_TRUE(Coin().ActiveSelf());
    EXPECT_FALSE(Item().ActiveSelf());
    EXPECT_TRUE(cage->IsCageDown());
    EXPECT_TRUE(PlayerController::Instance()->currentPlayerActionsCalls.empty());
}
