#pragma once

namespace engine {
class Object;
class Runtime;
class Scene;
} // namespace engine
class TowerData;
class TowerHubController;
class TowerHeartsDoorContoller;

namespace content {

// The tower's blocker room between the first and the second floor: its statue
// asks for an offering before its door opens the way up.
inline constexpr const char* BlockerRoomScene = "001_Tower_BlockerRoom";
inline constexpr const char* BlockerRoomDataPath = "Tower/BlockerRoomData";
inline constexpr int BlockerRoomId = 50; // the room's own id, clear of every floor's index
inline constexpr int BlockerAfterFloor = 14;
inline constexpr int BlockerBeforeFloor = 15;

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
