/*
 * Checks the list of floors a new TowerData starts with and the ways to look one up. A floor has a
 * position in the list and a save index, and PositionOf, FindBySaveIndex and RoomAt each take one
 * of the two, so mixing them up gives a wrong floor or none.
 */
#include "tower/floors/TowerData.h"
#include "engine/core/Log.h"
#include <gtest/gtest.h>
#include <string>

TEST(TowerDataTest, FloorsRunFromFourteenToFortyFiveWithoutGaps) {
    TowerData tower;
    ASSERT_FALSE(tower.Rooms.empty());
    EXPECT_EQ(tower.Rooms.front().SaveIndex, 14);
    EXPECT_EQ(tower.Rooms.back().SaveIndex, 45);
    // With the ends fixed at 14 and 45, steps of one also rule out duplicates and a wrong order.
    for (std::size_t i = 1; i < tower.Rooms.size(); ++i)
        EXPECT_EQ(tower.Rooms[i].SaveIndex, tower.Rooms[i - 1].SaveIndex + 1);
}

TEST(TowerDataTest, StagesKeepTheirStoredIntegers) {
    EXPECT_EQ(static_cast<int>(TowerData::Stages::Village), 0);
    EXPECT_EQ(static_cast<int>(TowerData::Stages::Mountains), 4);
}

TEST(TowerDataTest, PositionsAndSaveIndexesAreDifferentNumbers) {
    TowerData tower;
    // Floor 17 moves from position 3 to 2, while its save index remains 17.
    tower.Rooms.erase(tower.Rooms.begin() + 2); // a tower without floor 16: positions shift, indexes stay
    EXPECT_EQ(tower.PositionOf(14), 0);
    EXPECT_EQ(tower.PositionOf(17), 2);
    EXPECT_EQ(tower.PositionOf(16), -1);
    EXPECT_EQ(tower.PositionOf(TowerData::PicturesRoomIndex), -1);
    ASSERT_NE(tower.FindBySaveIndex(17), nullptr);
    EXPECT_EQ(tower.FindBySaveIndex(17)->SaveIndex, 17);
    EXPECT_EQ(tower.FindBySaveIndex(16), nullptr);
}

TEST(TowerDataTest, APositionOffTheListIsLoggedAndReadsNothing) {
    engine::LogCapture log;
    TowerData tower;
    tower.name = "Tower";
    const int count = static_cast<int>(tower.Rooms.size());
    // Covers one below the first position, the first one past the end and one far beyond.
    for (int position : {-1, count, count + 20}) {
        SCOPED_TRACE(position);
        // Without clearing, a message from an earlier position would remain in the capture.
        log.Clear();
        EXPECT_EQ(tower.RoomAt(position), nullptr);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "no floor at position " + std::to_string(position)));
    }
    ASSERT_NE(tower.RoomAt(count - 1), nullptr);
    EXPECT_EQ(tower.RoomAt(count - 1)->SaveIndex, TowerData::LastFloorIndex);
}
