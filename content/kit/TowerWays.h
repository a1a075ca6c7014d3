#pragma once

#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
#include <functional>

class PuzzleNamesScriptable;

// The tower's ways in and out of its rooms, the floors' prizes and the rooms' name banners: what the
// room builders share with the hub. The hub's builder defines them beside the floor table they read.
namespace content {

// The tower's door on the terrace: used, it takes the hero up into the hub (walking against it does not).
void AddTowerDoorEntry(engine::Scene& scene, engine::Vector3 at);
// Where the hub's portal brings the hero into the room of that floor.
void AddHubArrival(engine::Scene& scene, engine::Vector3 arrival, int floorIndex);
// A room's way back to the hub: where the portal sets the hero down, a glowing pad that takes him
// home when used. Nothing for a scene no floor leads to.
void AddWayHomePad(engine::Scene& scene, const char* sceneName, engine::Vector3 arrival);

// The item a floor's statue takes, by the floor's save index; 0 for a floor with no room built.
int FloorCompletionItemId(int floorIndex);
// For a room whose puzzle cages no reward: the floor's completion item on the room's floor, shown
// while the floor is done, its statue stands and the bag holds none. The call returned shows it once
// the room is done.
std::function<void()> AddFloorPrize(engine::Scene& scene, int floorIndex, engine::Vector3 at);
// The floor's completion item straight into the hero's bag, while its statue stands and the bag holds none.
void GiveFloorPrize(int floorIndex);

// The index a tower room's name banner shows, -1 for a scene that is no tower room: a floor's room
// shows its floor's name, the rooms off the floors a name of their own.
int RoomNameIndex(const char* sceneName);
// The banner's table: one name for every floor and every room off the floors.
void FillTowerRoomNames(PuzzleNamesScriptable& names);
// The room's name banner, shown as the room starts (nothing for a scene that is no tower room).
void AddRoomNameBanner(engine::Scene& scene, const char* sceneName);
// A floor room's challenge counter: after this long in the room the fairy offers a reward ticket in
// the hub. Every floor room has one, made with its way home.
inline constexpr float ChallengeSeconds = 600.0f;
void AddChallengeCounter(engine::Scene& scene);

} // namespace content
