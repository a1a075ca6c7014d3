/*
 * Tests the rules of a blocker room without a scene, on plain item ids and a list of records. Load
 * finds or appends the room's record, Offer judges an item without changing anything, and Complete
 * marks a statue and writes the record. The list belongs to the caller and is passed in on each
 * call, so a second rules object can pick up what an earlier one saved. Load therefore comes
 * before Complete.
 */
#include "tower/blockers/OfferingRoomRules.h"
#include "foundation/save/PlainJsonSerialization.h"
#include "foundation/save/SaveData.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using Records = OfferingRoomRules::Records;
using Answer = OfferingRoomRules::Answer;

// The ids differ from one another and none is 0, the value a record holds when no item was given.
constexpr int Apple = 11, Pearl = 12, Bread = 13, Trout = 21, Carp = 22;

TEST(OfferingRoomRulesTest, StatuesStandEvenlyAmongTheFiveStands) {
    // With stands 0 to 4, one statue takes the middle, two take 1 and 3, three take 0, 2 and 4.
    // Counts outside 1 to 3, negative ones included, give an empty list.
    const struct {
        int count;
        std::vector<int> positions;
    } cases[] = {{0, {}}, {1, {2}}, {2, {1, 3}}, {3, {0, 2, 4}}, {4, {}}, {-1, {}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.count);
        EXPECT_EQ(OfferingRoomRules::Positions(test.count), test.positions);
    }
}

TEST(OfferingRoomRulesTest, AFirstVisitAppendsAnEmptyRecord) {
    Records records;
    OfferingRoomRules room(2, {Apple, Pearl});
    room.Load(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 2);
    EXPECT_EQ(records[0].isCompleted, 0);
    EXPECT_TRUE(records[0].statuesCompleted.empty());
    // A second load finds the record by its id and must not append a duplicate.
    room.Load(records);
    EXPECT_EQ(records.size(), 1u);
}

TEST(OfferingRoomRulesTest, TheRoomIsSavedStatueByStatueAndDoneWithTheLast) {
    Records records;
    OfferingRoomRules room(2, {Apple, Pearl});
    room.Load(records);
    EXPECT_EQ(room.Offer(1, Pearl), Answer::Accepted);
    // Complete returns true when the call finishes the room. Statue 1 is the first of two here, so
    // it returns false and saves {0, 1}, with a 0 filled in for statue 0.
    EXPECT_FALSE(room.Complete(1, Pearl, records));
    EXPECT_EQ(records[0].isCompleted, 0);
    EXPECT_EQ(records[0].statuesCompleted, (std::vector<int>{0, 1}));
    EXPECT_EQ(room.Offer(1, Pearl), Answer::Refused); // a done statue takes no more
    EXPECT_TRUE(room.Complete(0, Apple, records));
    EXPECT_EQ(records[0].isCompleted, 1);
    EXPECT_EQ(records[0].statuesCompleted, (std::vector<int>{1, 1}));
    EXPECT_TRUE(room.IsCompleted());
}

TEST(OfferingRoomRulesTest, ARecordIsRestoredAsSaved) {
    // The completed flag outweighs a short list: {2, 1, {}} counts both statues as done. Entries
    // beyond the room's statues are ignored, so {0, 1, 1} leaves statue 0 open and the room
    // unfinished. A record with id 3 says nothing about room 2, which starts afresh.
    const struct {
        const char* name;
        BlockerOfferingSaveData record;
        std::vector<bool> done;
        bool completed;
    } cases[] = {
        {"half done", {2, 0, {1, 0}}, {true, false}, false},
        {"completed", {2, 1, {1, 1}}, {true, true}, true},
        {"completed with a short list", {2, 1, {}}, {true, true}, true},
        {"more statues saved than the room holds", {2, 0, {0, 1, 1}}, {false, true}, false},
        {"another room's record", {3, 1, {1, 1}}, {false, false}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new list for each case, because Load may append to it, as it has to when only another
        // room's record is there.
        Records records = {test.record};
        OfferingRoomRules room(2, {Apple, Pearl});
        room.Load(records);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(room.IsDone(k), test.done[static_cast<size_t>(k)]);
        EXPECT_EQ(room.IsCompleted(), test.completed);
    }
}

TEST(OfferingRoomRulesTest, OnlyTheAskedItemIsTaken) {
    OfferingRoomRules room(4, {Apple, Pearl, Bread});
    Records records;
    room.Load(records);
    // The room has statues 0 to 2, so 3 is one past the end and -1 lies before it. Both are
    // refused even with an item the room wants.
    const struct {
        int statue;
        int item;
        Answer answer;
    } cases[] = {
        {0, Apple, Answer::Accepted}, {0, Pearl, Answer::Refused}, {2, Bread, Answer::Accepted},
        {2, Trout, Answer::Refused},  {3, Apple, Answer::Refused}, {-1, Apple, Answer::Refused},
    };
    for (const auto& test : cases) {
        // Packs both values into the failure message: statue 2 with item 21 reads 221.
        SCOPED_TRACE(test.statue * 100 + test.item);
        EXPECT_EQ(room.Offer(test.statue, test.item), test.answer);
    }
    EXPECT_FALSE(room.Complete(7, Apple, records)); // off the room: nothing saved
    // Also shows that the accepted offers above marked nothing; only Complete writes to the
    // record.
    EXPECT_TRUE(records[0].statuesCompleted.empty());
}

TEST(OfferingRoomRulesTest, TheFishRoomTakesEitherFishAndShowsTheOneGiven) {
    Records records;
    // The second argument is what the statue asks for, the third the items it will take instead of
    // that one alone.
    OfferingRoomRules room(0, {Trout}, {Trout, Carp});
    room.Load(records);
    // With alternatives a wrong item gets its own answer, which lets the caller sound the denial;
    // a plain room answers Refused.
    EXPECT_EQ(room.Offer(0, Apple), Answer::RefusedWithDeny);
    EXPECT_EQ(room.Offer(0, Trout), Answer::Accepted);
    // The carp is accepted right after the trout because Offer only judges and leaves the statue
    // open.
    EXPECT_EQ(room.Offer(0, Carp), Answer::Accepted);
    EXPECT_EQ(room.ItemOf(0), Trout); // asked for, before anything is given
    EXPECT_TRUE(room.Complete(0, Carp, records));
    EXPECT_EQ(room.ItemOf(0), Carp);
    EXPECT_EQ(records[0].isCompleted, 1);
    // Another room built from the same data is untouched by that choice.
    OfferingRoomRules other(1, {Trout});
    EXPECT_EQ(other.ItemOf(0), Trout);
}

TEST(OfferingRoomRulesTest, MoreThanThreeStatuesAreCutToThree) {
    // Four items are asked for, but three is the largest count that Positions can place.
    OfferingRoomRules room(5, {Apple, Pearl, Bread, Trout});
    EXPECT_EQ(room.StatueCount(), 3);
}

} // namespace

namespace {

TEST(OfferingRoomRulesTest, TheFishGivenIsKeptInTheRecordAndShownAfterARestart) {
    Records records;
    {
        OfferingRoomRules room(0, {Trout}, {Trout, Carp});
        room.Load(records);
        room.Complete(0, Carp, records);
    }
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].offeredItem, Carp);
    OfferingRoomRules again(0, {Trout}, {Trout, Carp});
    again.Load(records);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.ItemOf(0), Carp);
}

TEST(OfferingRoomRulesTest, ARecordedItemTheRoomDoesNotTakeIsNotShown) {
    // A recorded item is shown only if it is among those the room takes: 0 and the apple fall back
    // to the trout, the carp is shown.
    const struct {
        const char* name;
        int recorded;
        int shown;
    } cases[] = {
        {"nothing recorded", 0, Trout}, {"an apple recorded", Apple, Trout}, {"the carp", Carp, Carp}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Records records = {{0, 1, {1}, test.recorded}};
        OfferingRoomRules room(0, {Trout}, {Trout, Carp});
        room.Load(records);
        EXPECT_EQ(room.ItemOf(0), test.shown);
    }
    // A room that takes one item keeps asking for it, whatever its record holds.
    Records records = {{3, 1, {1}, Carp}};
    OfferingRoomRules plain(3, {Apple});
    plain.Load(records);
    EXPECT_EQ(plain.ItemOf(0), Apple);
}

TEST(OfferingRoomRulesTest, ASlotWrittenBeforeTheOfferedItemWasKeptReadsAsNoneGiven) {
    PlainJsonSerialization json;
    // The text has no offeredItem, so the field has to read as 0 and the room shows the item it
    // asks for. The statue still counts as done.
    const std::shared_ptr<SaveData> slot =
        json.FromJson(R"({"BlockerRoomsSaveData": [{"id": 0, "isCompleted": 1, "statuesCompleted": [1]}]})");
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->BlockerRoomsSaveData.size(), 1u);
    EXPECT_EQ(slot->BlockerRoomsSaveData[0].offeredItem, 0);
    OfferingRoomRules room(0, {Trout}, {Trout, Carp});
    room.Load(slot->BlockerRoomsSaveData);
    EXPECT_EQ(room.ItemOf(0), Trout);
}

} // namespace
