#include "tower/floors/TowerData.h"

TowerData::TowerData() {
    Rooms.reserve(LastFloorIndex - FirstFloorIndex + 1);
    for (int index = FirstFloorIndex; index <= LastFloorIndex; ++index)
        Rooms.push_back(RoomData{index});
}
