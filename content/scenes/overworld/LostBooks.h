#pragma once

#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"
class GameController;

// Hanzo the turtle's lost books: his house with the pedestals in the village, the books hidden in
// the zones of the overworld, and the hub's reading window.
namespace content {

inline constexpr const char* HanzoId = "NPC_TURTLE_01";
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
