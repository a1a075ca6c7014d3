/*
 * Checks two functions over a tower's floor list. One turns a floor index into the number reported
 * for it, and the other adds a floor to the visited list and gives that number back on the first
 * visit, or nothing on a later one.
 */
#include "tower/floors/TowerVisitedFloors.h"
#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>

TEST(TowerVisitedFloorsTest, TheEnteredNumberIsTheFloorsPositionOrElseItsIndex) {
    TowerData tower;
    // Every later floor moves down one position: 16 goes from 2 to 1, and 15 is no longer found.
    tower.Rooms.erase(tower.Rooms.begin() + 1); // without floor 15
    const struct {
        const char* behaviour;
        int floor;
        int number;
    } cases[] = {
        {"the first floor is position 0", 14, 0},
        {"positions close up over a missing floor", 16, 1},
        {"the last floor", 45, static_cast<int>(tower.Rooms.size()) - 1},
        {"a floor not in the list reports itself", 15, 15},
        {"the pictures room is not a floor", TowerData::PicturesRoomIndex, TowerData::PicturesRoomIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(TowerVisitedFloors::EnteredNumber(&tower, c.floor), c.number);
    }
    EXPECT_EQ(TowerVisitedFloors::EnteredNumber(nullptr, 20), 20) << "no tower data: the index itself";
}

TEST(TowerVisitedFloorsTest, AFloorIsRecordedAndReportedOnlyTheFirstTime) {
    TowerData tower;
    TowerVisitedFloors::List seen;
    // The list is whole here, so 14, 15 and 16 sit at 0, 1 and 2.
    EXPECT_EQ(TowerVisitedFloors::Visit(seen, 16, &tower), 2);
    EXPECT_EQ(TowerVisitedFloors::Visit(seen, 16, &tower), std::nullopt) << "the second notice of one change";
    EXPECT_EQ(TowerVisitedFloors::Visit(seen, 14, &tower), 0);
    EXPECT_EQ(TowerVisitedFloors::Visit(seen, 16, &tower), std::nullopt) << "coming back later";
    // Four visits to two floors leave two entries, in the order of the first visits and not by
    // floor number.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].roomID, 16);
    EXPECT_EQ(seen[0].roomCompleted, 0);
    EXPECT_EQ(seen[1].roomID, 14);
}
