#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Runtime;
class Scene;
} // namespace engine
class GameController;

// Hanzo the turtle's lost books: his house with the pedestals in the village, the books hidden in
// the zones of the overworld, and the hub's reading window.
namespace content {

inline constexpr const char* HanzoHouseScene = "008_Village_HanzoHouse";
inline constexpr const char* HanzoHouseRoomDataPath = "Rooms/008_Village_HanzoHouse";
inline constexpr const char* VillageToHanzoHouseGate = "Village_HanzoHouse";
inline constexpr const char* HanzoHouseToVillageGate = "HanzoHouse_Village";
inline constexpr const char* HanzoId = "NPC_TURTLE_01";
inline constexpr int HanzoSelfieId = 9;
inline constexpr int LostBooks = 7;
// The books' item ids, book 0 first.
inline constexpr int FirstLostBookItemId = 300;
inline constexpr const char* HanzoIdeologyPath = "Villagers/NPC_TURTLE_01/IdeologySet";

// Hanzo's house and its ways to the village.
void RegisterLostBooks(engine::Runtime& runtime);
// In the village: Hanzo's house front with its door.
void AddHanzoHouseDoor(engine::Scene& village);
// A hidden book's digging spot in a zone of the overworld.
void AddLostBookSpot(engine::Scene& scene, int book, engine::Vector3 at);
// The hub's reading window for the books.
void AddLostBooksWindow(GameController& hub);

} // namespace content
