#pragma once

#include "engine/core/CoreFwd.h"

namespace content {

inline constexpr const char* GeneralStoreScene = "006_Village_General_Store";
inline constexpr const char* GeneralStoreRoomDataPath = "Rooms/006_Village_General_Store";
inline constexpr const char* HotelToGeneralStoreGate = "Hotel_GeneralStore";
inline constexpr const char* GeneralStoreToHotelGate = "GeneralStore_Hotel";

// The village's general store, next door to the hotel: Crafty at his counter, his box track while
// the hub's show flag asks for it, and the door back into the hotel.
void RegisterGeneralStoreScene(engine::Runtime& runtime);
// The store's door in the hotel's east wall.
void AddGeneralStoreDoor(engine::Scene& hotel);
// The name the dialogue box shows for a speaker met in the store or the hotel.
void AddSpeaker(const char* id, const char* name);

} // namespace content
