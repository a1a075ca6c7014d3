/*
 * Loads the lever room against a prepared save and checks how it sets itself up from the floor's
 * record. With no record it starts unsolved; done but not taken, it is shown solved with the
 * reward waiting; done and taken, it can be played again for a coin. A separate intro record
 * decides whether the lever's hint is lit. Tests call Enter first, since it installs the save,
 * loads the scene and fills the pointers that the other helpers use.
 */
#include "content/ContentPack.h"
#include "content/kit/ScenesTower.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The lever room entered by the developer jump, with the first floor's record as given.
class LeverRoomTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 30.0f};

    // The content has to be registered before Enter can load the room by its scene name.
    LeverRoomTest() { content::RegisterContent(world.runtime); }
    // The current save is shared by the whole process, so it is dropped here to keep one test's
    // records from reaching the next.
    ~LeverRoomTest() override { SaveData::current(nullptr); }

    void Enter(std::vector<TowerQuestSaveData> records) {
        SaveData::current(std::make_shared<SaveData>());
        // The records go in before the scene is loaded, because the room reads them while it sets
        // itself up; added later, they would not shape its starting state.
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
    // Valid only after Enter has found the reward controller; until then reward is null. The same
    // holds for Coin.
    engine::Object& Item() const { return *reward->itemObject.Get(); }
    engine::Object& Coin() const { return *reward->coinObject.Get(); }
    // Builds the room's own floor record: done marks it solved, item marks the reward taken. The
    // statue's flag is left at its default.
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
    const auto& records = SaveData::current().Dungeonquest;
    // Counted by ID, since entering also writes the intro's record, which must not be mistaken for
    // the floor's.
    ASSERT_EQ(
        std::count_if(records.begin(), records.end(),
                      [](const TowerQuestSaveData& r) { return r.ID == content::LeverPuzzleRoomIndex; }),
        1);
    EXPECT_EQ(records[0].QuestName, "LeverPuzzle");
    EXPECT_FALSE(Item().ActiveSelf());
    // False while the reward is still caged; the tests of a solved room expect true.
    EXPECT_FALSE(cage->IsCageDown());
    EXPECT_TRUE(Named("Lever").GetComponentInChildren<InteractionSource>()->Enabled());
}

// The room remembers its visits: the light that leads the eye to the lever on the first visit is not
// lit again (its record is its own, clear of the floor's), and the plinth's lamps burn low once the
// crown was taken.
TEST_F(LeverRoomTest, TheFirstVisitLightsTheLeverAndRecordsItsIntroApartFromTheFloor) {
    Enter({});
    EXPECT_TRUE(Named("LeverHint").ActiveSelf());
    const auto& records = SaveData::current().Dungeonquest;
    const auto intro = std::find_if(records.begin(), records.end(), [](const TowerQuestSaveData& r) {
        return r.QuestName == "Cutscene1401";
    });
    // Fatal because the iterator is dereferenced next, and end() must not be.
    ASSERT_NE(intro, records.end());
    EXPECT_NE(intro->ID, content::LeverPuzzleRoomIndex);
    EXPECT_FALSE(TowerQuestRecords::IsDone(records, content::LeverPuzzleRoomIndex))
        << "the intro's record leaves the floor unsolved";
    EXPECT_FLOAT_EQ(Named("PlinthLamp").GetComponentInChildren<engine::Light2D>()->pointLightOuterRadius,
                    4.0f);
}

TEST_F(LeverRoomTest, ALaterVisitLeavesTheLeverUnlitAndThePlinthsLampsLowOnceTheCrownIsTaken) {
    TowerQuestSaveData intro;
    intro.ID = 1401;
    intro.QuestName = "Cutscene1401";
    // Assigned from right to left, so all three flags become 1 and the intro counts as seen.
    intro.IsItDone = intro.ShowedStatue = intro.ItemColected = 1;
    Enter({intro, Floor14(1, 1)});
    bool hintFound = false, hintLit = false;
    // The hint is expected to be inactive, so it is sought by type with inactive objects included.
    for (engine::Light2D* light : world.runtime.FindObjectsOfType<engine::Light2D>(true))
        if (light->GetObject().name == "LeverHint") {
            hintFound = true;
            hintLit = light->GetObject().ActiveInHierarchy();
        }
    // Without this check a missing hint would leave hintLit false and the test would pass.
    ASSERT_TRUE(hintFound);
    EXPECT_FALSE(hintLit);
    EXPECT_FLOAT_EQ(Named("PlinthLamp").GetComponentInChildren<engine::Light2D>()->pointLightOuterRadius,
                    2.0f);
}

TEST_F(LeverRoomTest, ASolvedRoomWhoseCrownWaitsIsShownSolvedWithTheCageOpen) {
    // Solved (1) but not taken (0): the one combination here in which the room opens already
    // solved.
    Enter({Floor14(1, 0)});
    EXPECT_TRUE(reward->IsSolved());
    EXPECT_TRUE(Item().ActiveSelf());
    EXPECT_TRUE(cage->IsCageDown());
    EXPECT_EQ(Named("Lever").GetComponent<engine::SpriteRenderer>()->sprite->name, "Lever.Pulled");
    // A lever already pulled must not be usable again, or the solved room could be solved twice.
    EXPECT_FALSE(Named("Lever").GetComponentInChildren<InteractionSource>()->Enabled());
    EXPECT_TRUE(PlayerController::Instance()->currentPlayerActionsCalls.empty());
}

TEST_F(LeverRoomTest, ARoomWhoseCrownWasTakenPlaysAgainAndPaysACoin) {
    Enter({Floor14(1, 1)});
    // The record says done, yet the room reports unsolved, because the taken flag starts a new
    // round.
    EXPECT_FALSE(reward->IsSolved());
    EXPECT_FALSE(Item().ActiveSelf());
    EXPECT_FALSE(cage->IsCageDown());
    // Solves the room directly, without the lever, so the test covers only what follows; ten
    // seconds let that sequence finish.
    reward->PuzzleSolved();
    world.StepSeconds(10.0f);
    EXPECT_TRUE(Coin().ActiveSelf());
    EXPECT_FALSE(Item().ActiveSelf());
    EXPECT_TRUE(cage->IsCageDown());
    // Nothing of the sequence may stay on the hero's list of action calls once it is over.
    EXPECT_TRUE(PlayerController::Instance()->currentPlayerActionsCalls.empty());
}
