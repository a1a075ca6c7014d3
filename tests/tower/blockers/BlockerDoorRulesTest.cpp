/*
 * Checks the blocker door rules as plain functions over a list of door records and a tower table,
 * with no runtime or scene. Check and MarkOpen work on the records, which Check may extend; the
 * other functions look up floors in the tower built by TowerWithBlocker.
 */
#include "tower/blockers/BlockerDoorRules.h"
#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>

namespace {

using Door = BlockerDoorRules::Door;
using Records = BlockerDoorRules::Records;

// The tower with a blocker room (the first of the list) after floor 14 and before floor 20.
TowerData TowerWithBlocker() {
    // A default TowerData already lists its floors, so only the two flags are set. The blocker
    // room index keeps its default, which the lookups below read as 0.
    TowerData tower;
    for (TowerData::RoomData& floor : tower.Rooms) {
        if (floor.SaveIndex == 14) floor.haveNextBlockerRoom = true;
        if (floor.SaveIndex == 20) floor.havePrevBlockerRoom = true;
    }
    return tower;
}

// Each case asks about floor 14. With only {15, 1} on record, the check adds a shut record for 14,
// giving two; with {14, 0} or {14, 1} it adds nothing and answers from the stored flag.
TEST(BlockerDoorRulesTest, TheFloorsDoorRecordGoesFromMadeToArmedToOpen) {
    const struct {
        const char* name;
        Records records;
        Door door;
        size_t count;
    } cases[] = {
        {"a first arrival makes a shut record", {}, Door::Created, 1},
        {"another floor's record is not this floor's", {{15, 1}}, Door::Created, 2},
        {"a shut record arms the walk", {{14, 0}}, Door::Armed, 1},
        {"an opened door opens at once", {{14, 1}}, Door::Open, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Check can append to the list, so it works on a copy and the table of cases stays
        // constant.
        Records records = test.records;
        EXPECT_EQ(BlockerDoorRules::Check(records, 14), test.door);
        ASSERT_EQ(records.size(), test.count);
        EXPECT_EQ(records.back().roomIndex, test.door == Door::Created ? 14 : records.back().roomIndex);
    }
}

TEST(BlockerDoorRulesTest, OpeningIsRememberedOnlyWhereTheFloorHasARecord) {
    Records records = {{14, 0}};
    // Marking a floor without a record is refused and adds none: creating records is left to
    // Check.
    EXPECT_FALSE(BlockerDoorRules::MarkOpen(records, 20));
    EXPECT_EQ(records.size(), 1u);
    EXPECT_TRUE(BlockerDoorRules::MarkOpen(records, 14));
    EXPECT_EQ(records[0].doorAlreadyOpen, 1);
    // The same list is checked again to show that the mark is what turns the answer from Armed to
    // Open.
    EXPECT_EQ(BlockerDoorRules::Check(records, 14), Door::Open);
}

// Floor 20 carries the previous-blocker flag, so the way down skips back to 14, the floor flagged
// as leading into the room. Floor 16 has no flag and steps back one entry to 15. The first entry
// and an unlisted floor return themselves, so the caller gets a usable floor number in each case.
TEST(BlockerDoorRulesTest, TheWayDownLeadsToThePreviousFloorOrBackPastTheBlockerRoom) {
    const TowerData tower = TowerWithBlocker();
    const struct {
        const char* name;
        int floor;
        int below;
    } cases[] = {
        {"the first floor stays", 14, 14},
        {"an ordinary floor goes to the previous entry", 16, 15},
        {"the floor after a blocker room goes to the floor it follows", 20, 14},
        {"a floor the tower does not list stays", 69, 69},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(BlockerDoorRules::FloorBelow(tower, test.floor), test.below);
    }
}

TEST(BlockerDoorRulesTest, OnlyTheMarkedFloorsLeadIntoOrOutOfABlockerRoom) {
    const TowerData tower = TowerWithBlocker();
    EXPECT_TRUE(BlockerDoorRules::HasNextBlocker(tower, 14));
    EXPECT_FALSE(BlockerDoorRules::HasNextBlocker(tower, 20));
    EXPECT_TRUE(BlockerDoorRules::HasPrevBlocker(tower, 20));
    // 0 is a valid room position, so "no room" is -1, both for a listed floor without the flag
    // (15) and for a floor that is not listed (99).
    EXPECT_EQ(BlockerDoorRules::NextBlocker(tower, 14), 0);
    EXPECT_EQ(BlockerDoorRules::NextBlocker(tower, 15), -1);
    EXPECT_EQ(BlockerDoorRules::NextBlocker(tower, 99), -1);
    // Entered from a floor without one (a developer jump), the room is the first.
    EXPECT_EQ(BlockerDoorRules::RoomEnteredFrom(tower, 15), 0);
}

} // namespace
