/*
 * Runs the tower hub's rule functions on plain values: floor numbers, list positions, scene names,
 * counters and vectors of save records. No world or scene is built, so a case is a call and a look
 * at what it returned or wrote into its list. Rules that keep records add a missing entry
 * themselves, so several tests call them twice on one list to show that the second call finds the
 * first call's entry. The lists are local, so no test depends on another having run.
 */
#include "tower/hub/TowerHubRules.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/HeartDoorRules.h"
#include "tower/hub/RewardTicketRules.h"
#include "tower/hub/TicketPedestalRules.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(TowerHubRulesTest, StairsStepThroughTheTowerAndStopAtItsEnds) {
    const TowerData tower;
    // Positions count from 0 and floors from 14. With floors 14 to 45 listed in order, a position
    // is the floor less 14, and last is 31.
    const int last = static_cast<int>(tower.Rooms.size()) - 1;
    struct Case {
        const char* behaviour;
        bool up;
        int position;
        int floor;
    } cases[] = {
        {"up from the first floor reaches the second", true, 0, 15},
        {"up from the last entry stays on it", true, last, 45},
        {"down from position 1 reaches position 0", false, 1, 14},
        {"down from position 0 yields the first floor", false, 0, 14},
        {"down from the top reaches the floor below", false, last, 44},
    };
    // The calls take a position but return a floor number: going up from position 0 gives 15, the
    // floor at position 1. At either end the answer is the floor already stood on, so no error
    // value is needed.
    for (const Case& c : cases)
        EXPECT_EQ(c.up ? TowerHubRules::FloorAbove(tower, c.position)
                       : TowerHubRules::FloorBelow(tower, c.position),
                  c.floor)
            << c.behaviour;
}

TEST(TowerHubRulesTest, TheTopFloorNeverHasAWayUpAndNoListedFloorIsTheLastRoom) {
    // HasWayUp is given a floor number, unlike IsLastRoom below, which is given a position.
    EXPECT_FALSE(TowerHubRules::HasWayUp(45));
    EXPECT_TRUE(TowerHubRules::HasWayUp(44));
    EXPECT_TRUE(TowerHubRules::HasWayUp(14));
    const TowerData tower;
    // Kept as the game tests it: a tower of floors 14 to 45 has no position 45.
    for (int position = 0; position < static_cast<int>(tower.Rooms.size()); ++position)
        EXPECT_FALSE(TowerHubRules::IsLastRoom(position)) << position;
}

TEST(TowerHubRulesTest, TheStatueIsFedOnlyOnASolvedIntactFloorWithEnoughItems) {
    // Feeding needs done, not exploded, and inBag at least needed. Each refusing row breaks just
    // one of these, so a failing row points at the condition that was lost.
    struct Case {
        const char* behaviour;
        bool done, exploded;
        int inBag, needed;
        bool fed;
    } cases[] = {
        {"solved floor, one item of one", true, false, 1, 1, true},
        {"three needed, two held: nothing", true, false, 2, 3, false},
        {"three needed, three held", true, false, 3, 3, true},
        {"floor not solved yet", false, false, 1, 1, false},
        {"statue already exploded", true, true, 1, 1, false},
        {"no item in the bag", true, false, 0, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TowerHubRules::CanFeedStatue(c.done, c.exploded, c.inBag, c.needed), c.fed) << c.behaviour;
}

TEST(TowerHubRulesTest, TheScenesOfFreedVillagersSetTheirStoryFlags) {
    using S = TowerHubRules::StoryAfterRescue;
    auto dorothy = TowerHubRules::StoryAfter("030_Tower_DorothyPuzzle");
    EXPECT_TRUE(dorothy.dorothyCinematic && dorothy.showInstrumentCutscene);
    EXPECT_TRUE(TowerHubRules::StoryAfter("010_Tower_DarkPuzzle").showOwlCutscene);
    EXPECT_TRUE(TowerHubRules::StoryAfter("014_Tower_PuzzleTuraco").showCraftyCutscene);
    EXPECT_TRUE(TowerHubRules::StoryAfter("012_Tower_CrowPuzzle").showEzraEnteringScene);
    // Both the musician's and the crafter's boards stand in the first board hall.
    const S boards = TowerHubRules::StoryAfter("047_Tower_BoardHall");
    EXPECT_TRUE(boards.dorothyCinematic && boards.showInstrumentCutscene && boards.showCraftyCutscene);
    EXPECT_FALSE(boards.showOwlCutscene || boards.showEzraEnteringScene || boards.leaveForVillage);
    const S tangram = TowerHubRules::StoryAfter("019_Tower_TangramPuzzle");
    EXPECT_TRUE(tangram.showZadDadEnterVillageScene && tangram.leaveForVillage);
    // 048_Tower_BoardHall differs from the hall above only in its number, so the match has to
    // cover the number too; going by BoardHall alone would set flags here.
    for (const char* quiet : {"005_Tower_BeaverPuzzle", "001_Tower_LeverPuzzle", "048_Tower_BoardHall", ""}) {
        const S none = TowerHubRules::StoryAfter(quiet);
        EXPECT_FALSE(none.dorothyCinematic || none.showInstrumentCutscene || none.showOwlCutscene ||
                     none.showCraftyCutscene || none.showEzraEnteringScene ||
                     none.showZadDadEnterVillageScene || none.leaveForVillage)
            << quiet;
    }
}

TEST(TowerHubRulesTest, RescuesEndByFloorAndFloor15OffersTheOwlsCinematicOnce) {
    EXPECT_EQ(TowerHubRules::EndOfRescue(14), TowerHubRules::RescueEnd::OwlTutorial);
    EXPECT_EQ(TowerHubRules::EndOfRescue(17), TowerHubRules::RescueEnd::WolfCutscene);
    EXPECT_EQ(TowerHubRules::EndOfRescue(15), TowerHubRules::RescueEnd::WalkOut);
    EXPECT_TRUE(TowerHubRules::UnlocksFriendsAchievement(45));
    EXPECT_FALSE(TowerHubRules::UnlocksFriendsAchievement(44));

    std::vector<CinematicSaveData> none;
    TowerHubRules::OfferTowerEntranceCinematic(none);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].CinematicID, "EarlMap_TowerEntrance");
    EXPECT_EQ(none[0].CanDoneCinematic, 1);
    EXPECT_EQ(none[0].CinematicAlreadyDone, 0);
    // The second offer has to recognise the entry made by the first, or the list would grow with
    // each rescue.
    TowerHubRules::OfferTowerEntranceCinematic(none);
    EXPECT_EQ(none.size(), 1u) << "a second rescue appends no duplicate";
}

TEST(HeartDoorRulesTest, TheFirstEntryForAFloorWinsAndExactHeartsOpen) {
    const std::vector<HeartDoorRules::HeartDoors> doors = {{1, 16, 3}, {2, 16, 9}, {3, 20, 5}};
    // The result is the entry's index in the vector, not its first field: floor 16 gives 0 where
    // that field is 1, and floor 20 gives 2 where it is 3.
    EXPECT_EQ(HeartDoorRules::ConditionFor(doors, 16), 0);
    EXPECT_EQ(HeartDoorRules::ConditionFor(doors, 20), 2);
    // An unlisted floor gives an empty optional, because 0 is a valid index and could not stand
    // for "not found".
    EXPECT_FALSE(HeartDoorRules::ConditionFor(doors, 14).has_value());
    struct Case {
        const char* behaviour;
        int hearts, needed;
        bool allows, opens;
    } cases[] = {
        {"exactly the hearts needed", 3, 3, true, true},
        {"one heart short", 2, 3, true, false},
        {"hearts enough but the statue stands", 9, 3, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeartDoorRules::CanOpen(c.hearts, c.needed, c.allows), c.opens) << c.behaviour;
}

TEST(HeartDoorRulesTest, TheDoorsRecordIsCreatedAtItsFirstSetUpAndMarkedOnOpening) {
    std::vector<HeartDoorsSaveData> records;
    // Asking is also a write: for a door without a record the call appends one with showdCutscene
    // 0 and answers false. Asking again finds that record, so the size stays 1.
    EXPECT_FALSE(HeartDoorRules::CheckedCutscene(records, 4));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].index, 4);
    EXPECT_EQ(records[0].showdCutscene, 0);
    EXPECT_FALSE(HeartDoorRules::CheckedCutscene(records, 4));
    EXPECT_EQ(records.size(), 1u);
    HeartDoorRules::SaveCutscene(records, 4);
    EXPECT_TRUE(HeartDoorRules::CheckedCutscene(records, 4));
}

TEST(RewardTicketRulesTest, TheFairyFollowsTheRoomsRecord) {
    // A taken ticket outranks the other two values: with completed and came both 1, taken 0 gives
    // WaitsInPlace and taken 1 gives Absent. Absent thus covers both "not earned yet" and "already
    // used".
    struct Case {
        const char* behaviour;
        int completed, came, taken;
        RewardTicketRules::Fairy fairy;
    } cases[] = {
        {"counters not met", 0, 0, 0, RewardTicketRules::Fairy::Absent},
        {"met, she has not come", 1, 0, 0, RewardTicketRules::Fairy::FliesIn},
        {"met and declined once: she waits", 1, 1, 0, RewardTicketRules::Fairy::WaitsInPlace},
        {"ticket taken: she no longer comes", 1, 1, 1, RewardTicketRules::Fairy::Absent},
    };
    for (const Case& c : cases) {
        PuzzleCountersRewardSaveData record;
        record.puzzleCounterCompleted = c.completed;
        record.puzzleCounterCoronyaAppeard = c.came;
        record.puzzleCounterTicketTaken = c.taken;
        EXPECT_EQ(RewardTicketRules::FairyAt(record), c.fairy) << c.behaviour;
    }
}

TEST(RewardTicketRulesTest, ARoomsRecordIsCreatedOnceAndWrittenOnEveryCopy) {
    RewardTicketRules::List records;
    RewardTicketRules::FindOrCreate(records, 20).puzzleCounterCompleted = 1;
    RewardTicketRules::FindOrCreate(records, 20);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].puzzleCounterCompleted, 1);
    PuzzleCountersRewardSaveData duplicate;
    duplicate.ID = 20;
    records.push_back(duplicate);
    // A separate copy, so changing it leaves the list alone until Save writes it back. Save goes
    // by ID and updates both records of room 20; stopping at the first would leave the duplicate
    // with the old value.
    PuzzleCountersRewardSaveData state = records[0];
    state.puzzleCounterCoronyaAppeard = 1;
    RewardTicketRules::Save(records, state);
    for (const auto& record : records)
        EXPECT_EQ(record.puzzleCounterCoronyaAppeard, 1);
}

TEST(RewardTicketRulesTest, TimerAndFailuresMustBothBeMet) {
    RewardTicketRules::Counters both;
    // Set takes whether the timer counts, whether failures count, and how many failures are
    // needed. The room completes on whichever is met last: failures 1 to 3 meet their counter, the
    // fourth changes nothing, and the timer's CounterCompleted then returns true.
    both.Set(true, true, 3);
    EXPECT_FALSE(both.AddFailure());
    EXPECT_FALSE(both.AddFailure());
    EXPECT_FALSE(both.AddFailure()) << "the third failure meets that counter only";
    EXPECT_FALSE(both.AddFailure()) << "failures are no longer counted";
    EXPECT_TRUE(both.CounterCompleted()) << "the timer completes the room";
    EXPECT_TRUE(both.done);

    RewardTicketRules::Counters timer;
    timer.Set(true, false, 0);
    EXPECT_TRUE(timer.CounterCompleted());
}

TEST(TicketPedestalRulesTest, ASpentTicketWritesTheFloorSolvedAndTaken) {
    std::vector<TowerQuestSaveData> records(2);
    // Starts with a quest name and its statue shown, the two values WriteCompleted has to clear
    // while it sets done and collected. The size of 2 afterwards shows that the record was
    // rewritten in place.
    records[0].ID = 20;
    records[0].QuestName = "Boat";
    records[0].ShowedStatue = 1;
    records[1].ID = 21;
    TicketPedestalRules::WriteCompleted(records, 20);
    EXPECT_EQ(records[0].QuestName, "");
    EXPECT_EQ(records[0].IsItDone, 1);
    EXPECT_EQ(records[0].ItemColected, 1);
    EXPECT_EQ(records[0].ShowedStatue, 0);
    EXPECT_EQ(records.size(), 2u);

    std::vector<TowerQuestSaveData> empty;
    TicketPedestalRules::WriteCompleted(empty, 14);
    ASSERT_EQ(empty.size(), 1u) << "an empty list still gets the floor written";
    EXPECT_EQ(empty[0].ID, 14);
}

TEST(TicketPedestalRulesTest, ARefusedItemKeepsTheTicketAndWritesNothing) {
    std::vector<TowerQuestSaveData> records;
    int ticket = 1;
    // The first argument says whether the bag took the item. Spend changes the ticket through a
    // reference and writes the record in the same call, so a refusal has to be noticed before
    // either is touched.
    EXPECT_EQ(TicketPedestalRules::Spend(false, ticket, records, 20),
              TicketPedestalRules::Outcome::BagRefused);
    EXPECT_EQ(ticket, 1);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(TicketPedestalRules::Spend(true, ticket, records, 20), TicketPedestalRules::Outcome::Completed);
    EXPECT_EQ(ticket, 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].IsItDone, 1);
}

} // namespace
