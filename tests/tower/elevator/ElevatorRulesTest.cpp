/*
 * Checks the elevator's rules as plain values, with no world or clock. Build turns a list of
 * floors and quest records into the entries of the window, Up and Down move an arrow over them,
 * and Chosen, ArrowEntry, NormalIndex and Scroll report where it stands. RideTo and
 * EnsureElevatorRecord are static and work from the records alone. The arrow and the ride follow
 * different rules: the arrow needs finished floors, the ride only a solved one.
 */
#include "tower/elevator/ElevatorRules.h"
#include <gtest/gtest.h>

namespace {

using Records = ElevatorRules::Records;

// Floors are given lowest first, while the entries come out highest first.
const std::vector<int> Floors = {14, 15, 16, 17, 18};

// A finished floor has all three flags at 1: solved, statue shown and item collected.
TowerQuestSaveData Finished(int id) {
    return {id, "Floor", 1, 1, 1};
}

TEST(ElevatorRulesTest, TheListRunsFromThePicturesRoomDownToAnEmptyBottom) {
    const Records records = {Finished(15)};
    for (int chapter : {1, 5, 6}) {
        SCOPED_TRACE(chapter);
        ElevatorRules rules;
        rules.Build(Floors, records, chapter, 15);
        const auto& entries = rules.Entries();
        // Two entries frame the floors, the pictures room on top and an empty one at the bottom.
        // Both carry index 69, so the index alone does not tell them apart.
        ASSERT_EQ(entries.size(), Floors.size() + 2);
        EXPECT_EQ(entries.front().index, 69);
        EXPECT_EQ(entries.front().glowing, chapter == 6);
        EXPECT_EQ(entries.back().index, 69);
        EXPECT_FALSE(entries.back().glowing);
        const int expected[] = {18, 17, 16, 15, 14};
        for (size_t i = 0; i < Floors.size(); ++i) {
            // The top entry shifts the floors by one: entry 1 is floor 18 and entry 5 is floor 14.
            EXPECT_EQ(entries[i + 1].index, expected[i]);
            EXPECT_EQ(entries[i + 1].glowing, expected[i] == 15);
            EXPECT_EQ(entries[i + 1].heroHere, expected[i] == 15);
        }
        EXPECT_EQ(rules.Chosen(), 14); // the arrow starts on the lowest floor
    }
}

TEST(ElevatorRulesTest, AFloorGlowsOnlyWithAllThreeFlags) {
    const struct {
        TowerQuestSaveData record;
        bool glowing;
    } cases[] = {
        {{15, "Floor", 1, 1, 1}, true},  {{15, "Floor", 1, 1, 0}, false}, {{15, "Floor", 1, 0, 1}, false},
        {{15, "Floor", 0, 1, 1}, false}, {{16, "Floor", 1, 1, 1}, false},
    };
    for (const auto& test : cases) {
        // Packs the record into one number for the failure message: floor 15 with flags 1, 1, 0
        // reads 15110.
        SCOPED_TRACE(test.record.ID * 1000 + test.record.IsItDone * 100 + test.record.ShowedStatue * 10 +
                     test.record.ItemColected);
        ElevatorRules rules;
        rules.Build(Floors, {test.record}, 1, 14);
        // Entry 0 is the pictures room and 18, 17 and 16 follow, which puts floor 15 at entry 4.
        // The last case finishes floor 16 instead, so 15 must stay dark.
        EXPECT_EQ(rules.Entries()[4].glowing, test.glowing); // floor 15
    }
}

TEST(ElevatorRulesTest, TheArrowClimbsOnlyThroughFinishedFloors) {
    // Three floors above the lowest are finished, the fourth only solved.
    const Records records = {Finished(15), Finished(16), Finished(17), {18, "Floor", 1, 0, 0}};
    ElevatorRules rules;
    rules.Build(Floors, records, 1, 14);
    EXPECT_TRUE(rules.Up());
    EXPECT_TRUE(rules.Up());
    EXPECT_TRUE(rules.Up());
    EXPECT_EQ(rules.Chosen(), 17);
    EXPECT_FALSE(rules.Up());
    EXPECT_EQ(rules.Chosen(), 17);
    // NormalIndex counts upwards from the lowest floor at 0, so floor 17 gives 3, against the
    // order of the entries.
    EXPECT_EQ(rules.NormalIndex(), 3);
    // Choosing the solved fourth floor from the list still rides there.
    EXPECT_EQ(ElevatorRules::RideTo(records, 14, 18), ElevatorRules::Ride::Floor);
}

TEST(ElevatorRulesTest, ThePicturesRoomIsReachedOnlyInItsChapter) {
    Records records;
    for (int floor : Floors)
        records.push_back(Finished(floor));
    for (int chapter : {1, 6}) {
        SCOPED_TRACE(chapter);
        ElevatorRules rules;
        rules.Build(Floors, records, chapter, 14);
        // Four climbs lead from 14 to 18 and a fifth to the pictures room. Ten are more than
        // enough, so the arrow ends at its limit in both chapters.
        for (int i = 0; i < 10; ++i)
            rules.Up();
        if (chapter == 6) {
            EXPECT_EQ(rules.ArrowEntry(), 0);
            EXPECT_EQ(rules.Chosen(), 69);
        } else {
            // Entry 1 is the highest floor. Outside chapter 6 the arrow stops there, although
            // every floor is finished.
            EXPECT_EQ(rules.ArrowEntry(), 1);
            EXPECT_EQ(rules.Chosen(), 18);
        }
    }
}

// Its chapter come, a pictures room with no scene yet stays unlit and out of the arrow's and the ride's
// reach.
TEST(ElevatorRulesTest, APicturesRoomNotBuiltStaysUnlitInItsChapter) {
    Records records;
    for (int floor : Floors)
        records.push_back(Finished(floor));
    ElevatorRules rules;
    // The last argument says whether the pictures room is built. Chapter and records would
    // otherwise open it, so this flag alone keeps it shut.
    rules.Build(Floors, records, 6, 14, false);
    EXPECT_FALSE(rules.Entries().front().glowing);
    for (int i = 0; i < 10; ++i)
        rules.Up();
    EXPECT_EQ(rules.ArrowEntry(), 1);
    EXPECT_EQ(rules.Chosen(), 18);
    EXPECT_EQ(ElevatorRules::RideTo(records, 14, 69, false), ElevatorRules::Ride::None);
    EXPECT_EQ(ElevatorRules::RideTo(records, 14, 18, false), ElevatorRules::Ride::Floor);
}

TEST(ElevatorRulesTest, GoingDownStopsAtTheLowestFloor) {
    ElevatorRules rules;
    rules.Build(Floors, {Finished(15)}, 1, 14);
    // The arrow already stands on the lowest floor, so this call must change nothing. The climb
    // that follows shows that no hidden step below was counted.
    rules.Down();
    EXPECT_EQ(rules.Chosen(), 14);
    EXPECT_TRUE(rules.Up());
    rules.Down();
    rules.Down();
    EXPECT_EQ(rules.NormalIndex(), 0);
    EXPECT_EQ(rules.Chosen(), 14);
}

TEST(ElevatorRulesTest, TheScrollStaysInsideItsBar) {
    Records records;
    for (int floor = 14; floor <= 45; ++floor)
        records.push_back(Finished(floor));
    std::vector<int> tower;
    for (int floor = 14; floor <= 45; ++floor)
        tower.push_back(floor);
    ElevatorRules rules;
    rules.Build(tower, records, 6, 14);
    float last = rules.Scroll();
    // Up moves the arrow and returns false at the top, which ends the loop. From 14 that takes 32
    // climbs, 31 to floor 45 and one to the pictures room, and the scroll may never fall back or
    // pass 0.99.
    while (rules.Up()) {
        EXPECT_GE(rules.Scroll(), last);
        EXPECT_LE(rules.Scroll(), 0.99f);
        last = rules.Scroll();
    }
    EXPECT_EQ(rules.Chosen(), 69);
    // 40 calls exceed the 32 steps down, so the surplus ones press against the lower limit, where
    // the scroll rests at 0.01 and not at 0.
    for (int i = 0; i < 40; ++i)
        rules.Down();
    EXPECT_FLOAT_EQ(rules.Scroll(), 0.01f);
}

TEST(ElevatorRulesTest, ARideNeedsASolvedFloorOtherThanTheHerosOwn) {
    // Floor 15 is solved and nothing more, which is enough for a ride. Floor 16 has an unsolved
    // record before a solved one, so a search that stopped at the first would refuse it. Floor 17
    // has no record at all.
    const Records records = {{15, "Floor", 1, 0, 0}, {16, "Floor", 0, 1, 1}, {16, "Cutscene16", 1, 1, 1}};
    const struct {
        const char* name;
        int current;
        int index;
        ElevatorRules::Ride ride;
    } cases[] = {
        {"solved floor", 14, 15, ElevatorRules::Ride::Floor},
        {"own floor", 15, 15, ElevatorRules::Ride::None},
        {"unsolved floor", 15, 17, ElevatorRules::Ride::None},
        {"any record with the id counts", 14, 16, ElevatorRules::Ride::Floor},
        {"pictures room", 14, 69, ElevatorRules::Ride::Pictures},
        {"already in the pictures room", 69, 69, ElevatorRules::Ride::None},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ElevatorRules::RideTo(records, test.current, test.index), test.ride);
    }
}

TEST(ElevatorRulesTest, TheElevatorsRecordIsMadeOnceAndDone) {
    // The list already holds a floor's record, so the new one must be appended behind it, at
    // position 1.
    Records records = {Finished(14)};
    EXPECT_TRUE(ElevatorRules::EnsureElevatorRecord(records, 70));
    EXPECT_FALSE(ElevatorRules::EnsureElevatorRecord(records, 70));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].ID, 70);
    EXPECT_EQ(records[1].QuestName, "ElevatorQuest");
    EXPECT_EQ(records[1].IsItDone, 1);
    EXPECT_EQ(records[1].ShowedStatue, 0);
    EXPECT_EQ(records[1].ItemColected, 0);
}

} // namespace
