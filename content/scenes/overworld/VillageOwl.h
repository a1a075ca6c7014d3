#pragma once
#include "content/names/WorldScenes.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Scene;
} // namespace engine

// The Owl, an older villager of the village, with its house west of Zad's: idle in its garden from
// six, reading aloud by the bench from noon, in at its door from eight in the evening.
// The lamps by its house burn and the square's music turns to the night's from eight to six.
namespace content {

inline constexpr const char* OwlBehavioursPath = "Villagers/Owl/Behaviours";
inline constexpr engine::Vector2 OwlHouseAt{-6.5f, 6.4f};
inline constexpr engine::Vector2 OwlIdleSpot{-4.4f, 4.6f};
inline constexpr engine::Vector2 OwlActivitySpot{-2.6f, 1.5f};
inline constexpr engine::Vector2 OwlDoorSpot{-6.5f, 6.85f};
inline constexpr int OwlLampsOn = 20;
inline constexpr int OwlLampsOff = 6;
inline constexpr const char* VillageDayMusic = "day";
inline constexpr const char* VillageNightMusic = "night";

} // namespace content
