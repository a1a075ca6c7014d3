#include "tower/floors/TowerData.h"
#include <gtest/gtest.h>

TEST(TowerDataTest, FloorsRunFromFourteenToFortyFiveWithoutGaps) {
    TowerData tower;
    ASSERT_FALSE(tower.Rooms.empty());
    EXPECT_EQ(tower.Rooms.front().SaveIndex, 14);
    EXPECT_EQ(tower.Rooms.back().SaveIndex, 45);
    for (std::size_t i = 1; i < tower.Rooms.size(); ++i)
        EXPECT_EQ(tower.Rooms[i].SaveIndex, tower.Rooms[i - 1].SaveIndex + 1);
}

TEST(TowerDataTest, StagesKeepTheirStoredIntegers) {
    EXPECT_EQ(static_cast<int>(TowerData::Stages::Village), 0);
    EXPECT_EQ(static_cast<int>(TowerData::Stages::Mountains), 4);
}
