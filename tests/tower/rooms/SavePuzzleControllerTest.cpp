/*
 * Runs SavePuzzleController against the list of quest records in the current save, in a small
 * world with the hub. Starting the component makes sure the room has a record; its checks then
 * answer from that list, and its save operations write to the records that carry the room's ID.
 * Two side effects are watched as well: the hub's RoomSaveIndex, which a start or a check may
 * move, and the analytics events a solve sends.
 */
#include "tower/rooms/SavePuzzleController.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A room's save component started in one frame with the hub, on floor 30 until the room says else.
// Each case gets a world of its own, so no hub of an earlier case is met.
struct PuzzleRoom {
    PuzzleRoom(int roomIndex, bool skip, std::vector<TowerQuestSaveData> records = {})
        : rig(world, [&](TowerRig& r) {
              // The records are in place before the first frame, so the component's start finds
              // them and appends one only if the room has none.
              SaveData::current().Dungeonquest = std::move(records);
              r.hub->RoomSaveIndex = 30;
              save = &r.CreateObject("Room").AddComponent<SavePuzzleController>();
              save->RoomIndex = roomIndex;
              save->questName = "PigPuzzle";
              save->skipAssignIndexOnStart = skip;
          }) {
        world.StepFrames(1);
    }
    std::vector<TowerQuestSaveData>& Records() const { return rig.Records(); }

    TestWorld world;
    // Declared before rig on purpose: the rig's callback fills it while rig is being constructed.
    // Placed after rig, its nullptr initialiser would run later and wipe the pointer.
    SavePuzzleController* save = nullptr;
    TowerRig rig;
};

} // namespace

TEST(SavePuzzleControllerTest, TheFirstStartOfARoomAppendsItsRecordOnce) {
    PuzzleRoom room(14, false);
    ASSERT_EQ(room.Records().size(), 1u);
    const TowerQuestSaveData& made = room.Records()[0];
    EXPECT_EQ(made.ID, 14);
    EXPECT_EQ(made.QuestName, "PigPuzzle");
    EXPECT_EQ(made.IsItDone + made.ShowedStatue + made.ItemColected, 0);
    EXPECT_FALSE(room.save->CheckPuzzleStatus());
    EXPECT_FALSE(room.save->CheckItemStatus());
    EXPECT_EQ(room.Records().size(), 1u) << "a record found is never appended again";
}

TEST(SavePuzzleControllerTest, CheckPuzzleStatusAnswersFromAnyRecordOfTheRoom) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        bool solved;
        // Start included: with only room 15's record, room 14 appends its own and the list holds
        // 2. A record with ID 14 counts as the room's own whatever its quest name, so the "Hub"
        // one leaves it at 1.
        std::size_t recordsAfter;
    } cases[] = {
        {"none: created, not solved", {}, false, 1},
        {"only another room's", {TowerRig::Record(15, "", 1, 1, 1)}, false, 2},
        {"the hub's first-visit record", {TowerRig::Record(14, "Hub", 0, 0, 0)}, false, 1},
        {"solved", {TowerRig::Record(14, "", 1, 0, 0)}, true, 1},
        {"a solved duplicate behind one that is not",
         {TowerRig::Record(14, "", 0, 0, 0), TowerRig::Record(14, "", 1, 0, 0)},
         true,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        PuzzleRoom room(14, false, c.records);
        EXPECT_EQ(room.save->CheckPuzzleStatus(), c.solved);
        EXPECT_EQ(room.Records().size(), c.recordsAfter);
    }
}

TEST(SavePuzzleControllerTest, OnlyCheckItemStatusMovesTheFloorOfARoomThatSkipsIt) {
    const struct {
        const char* behaviour;
        bool skip;
        int afterStart, afterPuzzleCheck, afterItemCheck;
    } cases[] = {
        {"a floor's room publishes itself everywhere", false, 22, 22, 22},
        {"a record that is not a floor's leaves the floor alone", true, 30, 30, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        PuzzleRoom room(22, c.skip);
        EXPECT_EQ(room.rig.hub->RoomSaveIndex, c.afterStart);
        // Set back to 30 before each check, so that a 22 seen afterwards can only have come from
        // that check.
        room.rig.hub->RoomSaveIndex = 30;
        room.save->CheckPuzzleStatus();
        EXPECT_EQ(room.rig.hub->RoomSaveIndex, c.afterPuzzleCheck);
        room.rig.hub->RoomSaveIndex = 30;
        room.save->CheckItemStatus();
        EXPECT_EQ(room.rig.hub->RoomSaveIndex, c.afterItemCheck);
    }
}

TEST(SavePuzzleControllerTest, SolvingSendsOneEventPerRecordItChanges) {
    const struct {
        const char* behaviour;
        std::vector<TowerQuestSaveData> records;
        int solveCalls;
        // One event for each record that turns from not done to done. A second solve finds nothing
        // left to change, so two calls on one record give 1, while one call on two records gives
        // 2.
        std::size_t events;
    } cases[] = {
        {"solved twice: one event", {}, 2, 1},
        {"two records of the room: both done, two events",
         {TowerRig::Record(14, "", 0, 0, 0), TowerRig::Record(14, "Cutscene14", 0, 0, 0)},
         1,
         2},
        {"already solved: no event", {TowerRig::Record(14, "", 1, 0, 0)}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        PuzzleRoom room(14, false, c.records);
        for (int i = 0; i < c.solveCalls; ++i)
            room.save->savePuzzleCompleted();
        EXPECT_EQ(room.rig.AnalyticsSent(), std::vector<std::string>(c.events, "custom_solvePuzzle1"));
        for (const TowerQuestSaveData& record : room.Records())
            EXPECT_EQ(record.IsItDone, 1);
    }
}

TEST(SavePuzzleControllerTest, TheSaveOperationsWriteNothingWhereTheRoomHasNoRecord) {
    PuzzleRoom room(14, false, {TowerRig::Record(15, "", 0, 0, 0)});
    // The start appended room 14's record behind the one for 15, which puts it at index 1.
    room.Records().erase(room.Records().begin() + 1); // the room's own record gone, another floor's left
    room.save->savePuzzleCompleted();
    room.save->saveItemColected();
    room.save->saveStatueCompleted();
    ASSERT_EQ(room.Records().size(), 1u);
    EXPECT_EQ(room.Records()[0].IsItDone + room.Records()[0].ShowedStatue + room.Records()[0].ItemColected,
              0);
    EXPECT_TRUE(room.rig.AnalyticsSent().empty());
    // A missing record is passed over silently: no write, no event and no warning in the log.
    EXPECT_FALSE(room.world.log.Contains(engine::LogLevel::Warning, "SavePuzzleController"));
}

TEST(SavePuzzleControllerTest, TheRewardAndTheStatueAreMarkedOnEveryRecordOfTheRoom) {
    // The two records differ in quest name and share the ID, which is what the save operations
    // match on.
    PuzzleRoom room(14, false, {TowerRig::Record(14, "", 1, 0, 0), TowerRig::Record(14, "x", 1, 0, 0)});
    room.save->saveItemColected();
    room.save->saveStatueCompleted();
    for (const TowerQuestSaveData& record : room.Records()) {
        EXPECT_EQ(record.ItemColected, 1);
        EXPECT_EQ(record.ShowedStatue, 1);
    }
    EXPECT_TRUE(room.save->CheckItemStatus());
    EXPECT_EQ(room.save->tSaveData.ItemColected, 1) << "the component's copy follows the list";
}
