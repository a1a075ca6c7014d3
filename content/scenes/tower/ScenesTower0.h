#pragma once

#include "engine/core/CoreFwd.h"

namespace content {

inline constexpr const char* Tower0Scene = "000_Tower0";
inline constexpr const char* Tower0RoomDataPath = "Rooms/000_Tower0";
inline constexpr const char* HubToTower0Gate = "Hub_Tower0"; // the hub's doorway in its north-west wall
inline constexpr const char* Tower0ToHubGate = "Tower0_Hub"; // the entrance hall's pad back

// The tower's entrance hall: the guide's glass video on the first visit, her lesson on the glass, the
// hidden eye that lights the torches and opens the door. Reached from the hub by a doorway in its
// north wall (AddTower0Doorway), left by the pad the hero arrives on.
void RegisterTower0Scene(engine::Runtime& runtime);
// The hub's doorway into the entrance hall.
void AddTower0Doorway(engine::Scene& hub);

} // namespace content
