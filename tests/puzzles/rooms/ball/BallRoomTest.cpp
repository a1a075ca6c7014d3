/*
 * Tests a room of ball stages played one after another. The stage counter and the fog step are
 * checked alone, then the whole controller with its cage, reward, coin, chest and saved record. A
 * call for the next phase moves the counter, thickens the fog, swaps the stages behind it and
 * frees the hero; arriving at the last stage also saves the room and releases the reward. Build
 * has to run first in each room test, with the records the room should find.
 */
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "puzzles/rooms/ball/BallStages.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(BallStagesTest, NextGrowsTheIndexUpToOnePastTheLastStage) {
    struct Case {
        std::string behaviour;
        int start;
        bool starts;
        int after;
        bool solved;
        bool chest;
    };
    // With three stages the index runs from 0 to 3. From 1, Next gives 2, the last stage, which
    // already counts as solved; from 2 it gives 3, where no stage is left and the chest shows.
    const Case cases[] = {
        {"first stage done: the second shows", 0, true, 1, false, false},
        {"second-to-last done: the last shows and the room is solved", 1, true, 2, true, false},
        {"the last stage stepped past: the chest, no stage", 2, true, 3, false, true},
        {"at the count: a change without growing, chest again", 3, true, 3, false, true},
        {"above the count: nothing", 4, false, 4, false, false},
    };
    for (const Case& c : cases) {
        BallStages stages(3, c.start);
        EXPECT_EQ(stages.Next(), c.starts) << c.behaviour;
        EXPECT_EQ(stages.Current(), c.after) << c.behaviour;
        // A refused Next begins no change, so there is none to finish.
        if (!c.starts) continue;
        const BallStages::AfterChange after = stages.FinishChange();
        EXPECT_EQ(after.shown, c.after < 3 ? c.after : -1) << c.behaviour;
        EXPECT_EQ(after.solved, c.solved) << c.behaviour;
        EXPECT_EQ(after.chest, c.chest) << c.behaviour;
    }
}

TEST(BallStagesTest, NoSecondChangeWhileOneIsUnderWay) {
    BallStages stages(3, 0);
    ASSERT_TRUE(stages.Next());
    EXPECT_FALSE(stages.Next());
    EXPECT_EQ(stages.Current(), 1);
    // Next stays refused until this call, so a change that is never finished would block the
    // counter for good.
    stages.FinishChange();
    EXPECT_TRUE(stages.Next());
}

TEST(BallStagesTest, ASolvedRoomWithItsRewardCagedComesBackOnTheLastStage) {
    // The last stage is the count less one: 3 gives 2, and 0 gives -1, the same value that stands
    // for no stage.
    EXPECT_EQ(BallStages(3, 0).Restore(true), 2);
    EXPECT_EQ(BallStages(3, 1).Restore(false), 1) << "otherwise the scene's stage";
    EXPECT_EQ(BallStages(0, 0).Restore(true), -1) << "a room without stages shows none";
}

TEST(FogStepTest, AFadeMovesByTheFrameTimeAndLandsOnTheTarget) {
    EXPECT_FLOAT_EQ(FogStep(0.0f, 1.0f, 0.25f), 0.25f);
    // 0.9 and 0.25 would make 1.15, so the step is cut at the target; the fade out is cut at 0 in
    // the same way. A full fade takes one second.
    EXPECT_FLOAT_EQ(FogStep(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(FogStep(1.0f, 0.0f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(FogStep(0.1f, 0.0f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(FogStep(0.5f, 0.5f, 0.25f), 0.5f);
}

// Three stages, one fog picture, the cage with its reward and coin, and a chest.
class BallRoomTest : public ::testing::Test {
protected:
    static constexpr int Room = 30;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // Creates the world, the rig and the cage that the rest of the build uses. The saved
        // records go in here, before the room wakes and looks for its own.
        OpenCagedRoom(world, rig, cage, std::move(records), 1.0f / 30.0f);
        engine::Object& roomObject = rig->CreateHidden("BallRoom");
        // The hero is put here after a stage change; the -5 is what the fog test looks for.
        roomObject.transform.SetPosition({0.0f, -5.0f, 0.0f});
        // Room number and puzzle name must match those of a test's record, or the room would not
        // find it.
        save = &TowerRig::AddSaveKeeper(roomObject, Room, "BallPuzzle");
        room = &roomObject.AddComponent<BallPuzzle2Controller>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
        room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
        room->gameData = rig->data;
        for (int i = 0; i < 3; ++i) {
            stages.push_back(&rig->CreateObject("Stage" + std::to_string(i)));
            room->puzzlesPhases.emplace_back(stages.back());
        }
        fog = &rig->CreateObject("Fog").AddComponent<engine::ui::Image>();
        fog->color.a = 0.0f;
        room->imageFog.emplace_back(fog);
        item = &rig->CreateObject("Item");
        coin = &rig->CreateObject("Coin");
        chest = &rig->CreateObject("Chest");
        // All hidden at first, so one seen active later was shown by the room.
        for (engine::Object* hidden : {item, coin, chest})
            hidden->SetActive(false);
        room->item = engine::Ref<engine::Object>(item);
        room->coin = engine::Ref<engine::Object>(coin);
        room->chest = engine::Ref<engine::Object>(chest);
        roomObject.SetActive(true);
        world->runtime.EndBuild();
        world->StepFrames(2);
    }

    // Gives the index of the one active stage, or -1 for none, and fails the test if two are
    // active together.
    int Shown() const {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (stages[static_cast<std::size_t>(i)]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two stages shown at once";
                shown = i;
            }
        return shown;
    }

    void SolveStage() {
        room->NextPuzzlePhase();
        // Long enough for the stages to swap and the hero to be freed, though the fog is still
        // clearing.
        world->StepSeconds(1.3f);
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    BallPuzzle2Controller* room = nullptr;
    std::vector<engine::Object*> stages;
    engine::ui::Image* fog = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    engine::Object* chest = nullptr;
};

TEST_F(BallRoomTest, AStageChangeFogsTheScreenAndPutsTheHeroAtTheStart) {
    Build();
    EXPECT_EQ(Shown(), 0);
    // Away from the room's own place, so the later y of -5 can only come from the stage change.
    rig->hero->GetTransform().SetPosition({4.0f, 4.0f, 0.0f});
    room->NextPuzzlePhase();
    world->StepSeconds(0.6f);
    EXPECT_TRUE(rig->hero->controlsStopped);
    EXPECT_GT(fog->color.a, 0.4f);
    EXPECT_EQ(Shown(), 0) << "the old stage stays until the fog is thick";
    room->NextPuzzlePhase(); // ignored: a change is under way
    world->StepSeconds(0.7f);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(rig->hero->controlsStopped);
    EXPECT_NEAR(rig->hero->GetTransform().Position().y, -5.0f, 1e-4f);
    // 2.5 s after the first call, by which time the fog has thickened and cleared completely.
    world->StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(fog->color.a, 0.0f);
    EXPECT_EQ(room->currentPuzzleIndex, 1);
}

TEST_F(BallRoomTest, TheLastStageSavesTheRoomAndReleasesTheRewardOnce) {
    Build();
    SolveStage();
    EXPECT_FALSE(cage->cage->IsRunning());
    SolveStage();
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    // The cage may still be moving or already be down at this moment; either shows that it was
    // released.
    EXPECT_TRUE(cage->cage->IsRunning() || cage->cage->IsCageDown());
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // Steps past the last stage. The room was solved by the change before, so nothing is sent a
    // second time.
    SolveStage();
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(chest->ActiveSelf()) << "stepped past the last stage";
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
}

TEST_F(BallRoomTest, ARewardTakenBeforeIsPaidWithTheCoin) {
    // This record and the one in the next test differ only in the last number: 1 for a reward
    // already taken, 0 for one still in its cage.
    Build({TowerRig::Record(Room, "BallPuzzle", 1, 0, 1)});
    EXPECT_EQ(Shown(), 0) << "plays again from the scene's stage";
    EXPECT_FALSE(item->ActiveSelf());
    SolveStage();
    SolveStage();
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(BallRoomTest, ASolvedRoomWithItsRewardCagedShowsTheLastStageAndTheOpenCage) {
    Build({TowerRig::Record(Room, "BallPuzzle", 1, 0, 0)});
    // No stage was played here; the saved record alone brings the room up on its last stage with
    // the cage down.
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(room->currentPuzzleIndex, 2);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsCageDown());
    EXPECT_TRUE(world->log.Contains("Puzzle Completed"));
}

TEST_F(BallRoomTest, LeavingMidChangeGivesTheHeroBack) {
    Build();
    room->NextPuzzlePhase();
    // Still inside the fade, with the old stage showing. The hero must be freed by the switching
    // off, as no frame follows it.
    world->StepSeconds(0.3f);
    ASSERT_TRUE(rig->hero->controlsStopped);
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->hero->controlsStopped);
}

} // namespace
