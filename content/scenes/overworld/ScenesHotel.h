#pragma once

#include "engine/core/CoreFwd.h"

namespace content {

inline constexpr const char* HotelScene = "005_Village_Hotel";
inline constexpr const char* HotelRoomDataPath = "Rooms/005_Village_Hotel";
inline constexpr const char* VillageToHotelGate = "Village_Hotel";
inline constexpr const char* HotelToVillageGate = "Hotel_Village";

// The village hotel: the parrot at her desk, her tutorial on the hotel when the hub announces it
// (Crafty's hotel cinematic), the door back to the village square and the general store's next door.
void RegisterHotelScene(engine::Runtime& runtime);
// The hotel's door: the village square's south-west arch.
void AddHotelDoor(engine::Scene& village);

} // namespace content
