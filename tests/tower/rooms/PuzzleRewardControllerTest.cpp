/*
 * Follows a room's reward from the saved record to the lowered cage. RewardRoom builds a world
 * with a save component, a PuzzleRewardController and a cage, then steps one frame so that the
 * restore has run before a test looks. Tests either check that restored state or call PuzzleSolved
 * and step through the pauses. The record decides what is paid: the item on a first solve, the
 * coin once the item has been taken.
 */
#include "tower/rooms/PuzzleRewardController.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* RoomKey = "pigtrapped";
constexpr const char* Fanfare = "LV_Fanfarria_8";

// A room on floor 14 whose record starts as given: save component, reward with its item and coin
// objects, and the cage over them. Each case is a world of its own.
struct RewardRoom {
    explicit RewardRoom(std::vector<TowerQuestSaveData> records)
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              cage = std::make_unique<CageRig>(r);
              engine::Object& room = r.CreateObject("Room");
              save = &TowerRig::AddSaveKeeper(room, 14, "PigPuzzle");
              reward = &room.AddComponent<PuzzleRewardController>();
              reward->savePuzzleController = engine::Ref<SavePuzzleController>(save);
              reward->cage = engine::Ref<CageItemPuzzles>(cage->cage);
              item = &r.CreateObject("RewardItem");
              coin = &r.CreateObject("RewardCoin");
              reward->itemObject = engine::Ref<engine::Object>(item);
              reward->coinObject = engine::Ref<engine::Object>(coin);
              reward->heroKey = RoomKey;
              // The reward appears 1 s after the solve and the room's key is released 0.5 s later,
              // at 1.5 s. The step lengths in the tests below rest on these two values.
              reward->rewardPause = 1.0f;
              reward->releasePause = 0.5f;
              reward->OnRestoredSolved.AddListener([this] { ++restoredSolved; });
          }) {
        world.StepFrames(1);
    }

    TestWorld world;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    PuzzleRewardController* reward = nullptr;
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    int restoredSolved = 0;
    // Declared last because its constructor runs the lambda above, which assigns to cage and the
    // pointers; those members have to be initialised by then.
    TowerRig rig;
};

TowerQuestSaveData Floor14(int done, int item) {
    return TowerRig::Record(14, "PigPuzzle", done, 0, item);
}

} // namespace

TEST(PuzzleRewardControllerTest, TheRestoreRulesThreeCases) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        bool solvedState, itemShown, cageOpen;
    } cases[] = {
        {"first visit: record made, the room plays from its start", {}, false, false, false},
        {"not solved", {Floor14(0, 0)}, false, false, false},
        {"solved, item not taken: solved state, item shown, cage open", {Floor14(1, 0)}, true, true, true},
        {"solved, item taken: only the item hidden, the room plays as new",
         {Floor14(1, 1)},
         false,
         false,
         false},
        {"solved through a duplicate record", {Floor14(0, 0), Floor14(1, 0)}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        RewardRoom room(c.records);
        // For a taken item solvedState is false although the record says done: IsSolved describes
        // this visit, not the save, and so the room can be solved again for the coin.
        EXPECT_EQ(room.restoredSolved, c.solvedState ? 1 : 0);
        EXPECT_EQ(room.reward->IsSolved(), c.solvedState);
        EXPECT_EQ(room.item->ActiveSelf(), c.itemShown);
        EXPECT_FALSE(room.coin->ActiveSelf());
        EXPECT_EQ(room.cage->IsDown() && room.cage->IsDoorOpen(), c.cageOpen);
        EXPECT_EQ(room.world.log.Contains("Puzzle Completed"), c.solvedState);
        EXPECT_TRUE(room.rig.HeldKeys().empty()) << "restoring holds nobody";
        EXPECT_EQ(room.rig.hub->RoomSaveIndex, 14);
        EXPECT_EQ(room.rig.Records().size(), c.records.empty() ? 1u : c.records.size());
    }
}

TEST(PuzzleRewardControllerTest, TheFirstSolvePaysTheItemInTheLoweredCage) {
    RewardRoom room({});
    room.reward->PuzzleSolved();
    EXPECT_TRUE(room.rig.Holds(RoomKey));
    EXPECT_EQ(room.rig.Played(Fanfare), 1);
    EXPECT_EQ(room.rig.AnalyticsSent(), (std::vector<std::string>{"custom_solvePuzzle1"}));
    EXPECT_FALSE(room.item->ActiveSelf()) << "the reward waits for the room's pause";
    // Just past the 1 s pause. The cage takes its own key here while the room's key is still held,
    // so the hero is not let go between the two.
    room.world.StepSeconds(1.05f);
    EXPECT_TRUE(room.item->ActiveSelf());
    EXPECT_FALSE(room.coin->ActiveSelf());
    EXPECT_TRUE(room.rig.Holds("cageitempuzzles"));
    room.world.StepSeconds(0.5f);
    EXPECT_FALSE(room.rig.Holds(RoomKey));
    // Reaches 9.55 s. The cage set off at about 1.0 and its sequence takes about 6.8, so it has
    // finished by about 7.8.
    room.world.StepSeconds(8.0f);
    EXPECT_TRUE(room.cage->IsDown());
    EXPECT_TRUE(room.cage->IsDoorOpen());
    EXPECT_TRUE(room.rig.HeldKeys().empty());
    room.reward->PuzzleSolved();
    room.world.StepSeconds(2.0f);
    EXPECT_EQ(room.rig.Played(Fanfare), 1) << "a room solved in this visit stays solved";
}

TEST(PuzzleRewardControllerTest, SolvingAgainAfterTheItemWasTakenShowsTheCoinWithoutASecondEvent) {
    RewardRoom room({Floor14(1, 1)});
    ASSERT_FALSE(room.reward->IsSolved());
    ASSERT_FALSE(room.cage->IsDown()) << "the cage of a freshly loaded room is up";
    room.reward->PuzzleSolved();
    room.world.StepSeconds(10.0f);
    EXPECT_TRUE(room.coin->ActiveSelf());
    EXPECT_FALSE(room.item->ActiveSelf());
    EXPECT_TRUE(room.cage->IsDown()) << "the cage comes down again over the coin";
    EXPECT_EQ(room.rig.Played(Fanfare), 1);
    // The record was already done, so this solve sends no analytics event, while the fanfare and
    // the cage run as they do the first time.
    EXPECT_TRUE(room.rig.AnalyticsSent().empty());
    EXPECT_TRUE(room.rig.HeldKeys().empty());
}

TEST(PuzzleRewardControllerTest, LeavingTheRoomDuringTheRewardGivesTheHeroBack) {
    RewardRoom room({});
    room.reward->PuzzleSolved();
    // Halfway through the 1 s pause, with the room's key held and the reward not yet shown.
    room.world.StepSeconds(0.5f);
    room.reward->GetObject().SetActive(false);
    room.world.StepFrames(1);
    EXPECT_FALSE(room.rig.Holds(RoomKey));
}

TEST(PuzzleRewardControllerTest, ARoomWithoutItsSaveComponentSaysSoAndPaysNothing) {
    TestWorld world;
    PuzzleRewardController* reward = nullptr;
    engine::Object* item = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        // The reference to the save component is left unset. The controller has to log that and
        // still hide the item, or an unearned reward would be visible in the room.
        reward = &r.CreateObject("Room").AddComponent<PuzzleRewardController>();
        item = &r.CreateObject("RewardItem");
        reward->itemObject = engine::Ref<engine::Object>(item);
    });
    world.StepFrames(1);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "has no savePuzzleController"));
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_TRUE(rig.Records().empty());
}
