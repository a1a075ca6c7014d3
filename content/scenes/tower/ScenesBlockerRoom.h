#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/CoreFwd.h"
class TowerData;
class TowerHubController;
class TowerHeartsDoorContoller;

namespace content {

// The tower's blocker room between the first and the second floor: its statue
// asks for an offering before its door opens the way up.
void RegisterBlockerRoom(engine::Runtime& runtime);
// The floors around the blocker room say so in the tower's data.
void MarkBlockerFloors(TowerData& tower);

// The hub's pieces of the blocker room's floors: the blocker door and the walk to it in place of the
// way up, and the way down back into the room. The hub's own ways are given to be swapped out.
struct HubWays {
    engine::Object& stairsUp;
    engine::Object& nextRoomDoor; // the way round the floor door's leaf
    engine::Object& stairsDown;
    engine::Object& downTrigger;
    engine::Object* heartDoorOpener;
};
void AddBlockerWays(engine::Scene& scene, engine::Object& hubRoot, TowerHubController& hub,
                    const HubWays& ways);

} // namespace content
