/*
 * Checks how quest records are read and written when a floor has none, one or several. Readers
 * accept a flag if any record of the id has it, writers set it on all records of the id, and the
 * hub, the portal and the elevator each draw their own conclusion from the same flags. Cutscenes
 * share the list with floors, so they are matched by label as well as id. The functions work on a
 * plain list passed in, which lets each case state its records in full.
 */
#include "tower/floors/TowerQuestRecords.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using List = TowerQuestRecords::List;
using HubState = TowerQuestRecords::HubFloorState;

// Moves the label to the end, where it can be left out, and passes the rest on in the order
// TowerRig::Record takes.
TowerQuestSaveData Record(int id, int done, int statue, int item, const std::string& label = "") {
    return TowerRig::Record(id, label, done, statue, item);
}

} // namespace

TEST(TowerQuestRecordsTest, ReadersTakeAFlagAsSetWhenAnyRecordOfTheIdHasIt) {
    const struct {
        const char* behaviour;
        List records;
        bool done, statue, item;
    } cases[] = {
        {"no record", {}, false, false, false},
        {"another floor's record does not count", {Record(15, 1, 1, 1)}, false, false, false},
        {"one record, all clear", {Record(14, 0, 0, 0)}, false, false, false},
        {"a done record beside one not done", {Record(14, 0, 0, 0), Record(14, 1, 0, 0)}, true, false, false},
        {"flags spread over two records",
         {Record(14, 1, 0, 0, "Cutscene14"), Record(14, 0, 1, 1)},
         true,
         true,
         true},
        {"a damaged value is not a set flag", {Record(14, 2, -1, 7)}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The three flags are looked up separately, so done may come from one record and the
        // statue from another.
        EXPECT_EQ(TowerQuestRecords::IsDone(c.records, 14), c.done);
        EXPECT_EQ(TowerQuestRecords::IsStatueShown(c.records, 14), c.statue);
        EXPECT_EQ(TowerQuestRecords::IsItemTaken(c.records, 14), c.item);
    }
}

TEST(TowerQuestRecordsTest, WritersSetTheFlagOnEveryRecordOfTheIdThatLacksIt) {
    List records = {Record(14, 0, 0, 0), Record(15, 0, 0, 0), Record(14, 1, 0, 0), Record(14, 0, 0, 0, "x")};
    // Three of the four records have id 14 and one of them is already done, so two are written.
    // The return value counts changes, not matches, which is why the second call gives 0.
    EXPECT_EQ(TowerQuestRecords::MarkDone(records, 14), 2);
    EXPECT_EQ(TowerQuestRecords::MarkDone(records, 14), 0) << "flags only go from 0 to 1, once";
    // Floor 15 must still read 0, which shows that the writer keeps to its id.
    for (const TowerQuestSaveData& record : records)
        EXPECT_EQ(record.IsItDone, record.ID == 14 ? 1 : 0);
    EXPECT_EQ(TowerQuestRecords::MarkItemTaken(records, 99), 0) << "nothing to write without a record";
    EXPECT_EQ(records.size(), 4u);
}

TEST(TowerQuestRecordsTest, ADamagedFlagIsPutRightByTheWriterInsteadOfStayingUnsettable) {
    // A flag counts as set only at exactly 1, so 2 reads as not done. The writer must therefore
    // replace any value other than 1. If it looked for 0 only, this floor could never be finished.
    List records = {Record(20, 2, 0, 0)};
    ASSERT_FALSE(TowerQuestRecords::IsDone(records, 20));
    EXPECT_EQ(TowerQuestRecords::MarkDone(records, 20), 1);
    EXPECT_EQ(records[0].IsItDone, 1);
    EXPECT_TRUE(TowerQuestRecords::IsDone(records, 20));
}

TEST(TowerQuestRecordsTest, EachReaderInterpretsTheFloorRecordByItsOwnRule) {
    // The rules grow stricter from column to column. The hub asks for the statue flag to call a
    // floor completed, the portal for done and reward, the elevator for all three. Flags 1, 1, 0
    // thus give a completed hub beside an unfinished portal and elevator.
    const struct {
        const char* behaviour;
        List records;
        HubState hub;
        bool portalCompleted, elevatorFinished;
    } cases[] = {
        {"first visit, record made by the hub",
         {Record(14, 0, 0, 0, "Hub")},
         HubState::TicketPedestal,
         false,
         false},
        {"solved, reward still in the cage", {Record(14, 1, 0, 0)}, HubState::StatueWaits, false, false},
        {"solved and reward taken", {Record(14, 1, 0, 1)}, HubState::StatueWaits, true, false},
        {"statue exploded too", {Record(14, 1, 1, 1)}, HubState::Completed, true, true},
        {"statue shown without the reward taken", {Record(14, 1, 1, 0)}, HubState::Completed, false, false},
        {"the ticket's record", {Record(14, 1, 0, 1)}, HubState::StatueWaits, true, false},
        {"a done duplicate beside the hub's",
         {Record(14, 0, 0, 0), Record(14, 1, 0, 0)},
         HubState::StatueWaits,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(TowerQuestRecords::HubStateOf(c.records, 14), c.hub);
        EXPECT_EQ(TowerQuestRecords::PortalShowsCompleted(c.records, 14), c.portalCompleted);
        EXPECT_EQ(TowerQuestRecords::ElevatorShowsFinished(c.records, 14), c.elevatorFinished);
    }
}

TEST(TowerQuestRecordsTest, ACutsceneRecordMatchesOnItsIdAndItsLabelTogether) {
    // played is what the visit returns, and recordsAfter tells whether it appended a record. The
    // two are independent: a matching record that is not done returns false, yet nothing is added.
    const struct {
        const char* behaviour;
        List records;
        bool played;
        std::size_t recordsAfter;
    } cases[] = {
        {"first visit with an empty list", {}, false, 1},
        {"a floor record with the same id is not the cutscene",
         {Record(1101, 1, 1, 1, "CutsceneHub")},
         false,
         2},
        {"the label of another id does not match", {Record(1101, 1, 1, 1, "Cutscene1102")}, false, 2},
        {"played before", {Record(1101, 1, 1, 1, "Cutscene1101")}, true, 1},
        {"its record not done: not played, and nothing appended",
         {Record(1101, 0, 0, 0, "Cutscene1101")},
         false,
         1},
        {"any of two cutscene records done",
         {Record(1101, 0, 0, 0, "Cutscene1101"), Record(1101, 1, 0, 0, "Cutscene1101")},
         true,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The cases are const and VisitCutscene may append, so it gets a copy. The untouched
        // original still gives the size before the call.
        List records = c.records;
        EXPECT_EQ(TowerQuestRecords::VisitCutscene(records, 1101), c.played);
        ASSERT_EQ(records.size(), c.recordsAfter);
        // Only a grown list has a new record at its end. Otherwise the last one came from the case
        // itself and need not have these values.
        if (c.recordsAfter > c.records.size()) {
            const TowerQuestSaveData& made = records.back();
            EXPECT_EQ(made.ID, 1101);
            EXPECT_EQ(made.QuestName, "Cutscene1101");
            // With flags of 0 or 1, a sum of 3 means that all three are set.
            EXPECT_EQ(made.IsItDone + made.ShowedStatue + made.ItemColected, 3)
                << "written as played at once";
        }
    }
}

TEST(TowerQuestRecordsTest, TheSecondVisitFindsTheCutsceneTheFirstOneRecorded) {
    List records;
    // The first visit returns false but leaves a record marked as played, so the second returns
    // true and adds nothing. A caller that asks twice during one showing would get two different
    // answers.
    EXPECT_FALSE(TowerQuestRecords::VisitCutscene(records, 3500));
    EXPECT_TRUE(TowerQuestRecords::VisitCutscene(records, 3500));
    EXPECT_EQ(records.size(), 1u);
}
