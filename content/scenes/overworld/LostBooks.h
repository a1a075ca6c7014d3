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

} // namespace content
