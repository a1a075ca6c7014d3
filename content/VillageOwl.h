#pragma once
#include "engine/core/Vector2.h"
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Scene;
} // namespace engine

// The Owl, an older villager of the village, with its house at the west of the square: idle by its
// house from six, reading aloud by the bench from noon, in at its door from eight in the evening.
// The lamps by its house burn and the square's music turns to the night's from eight to six.
namespace content {

inline constexpr const char* OwlName = "Owl";
inline constexpr const char* OwlBehavioursPath = "Villagers/Owl/Behaviours";
inline constexpr engine::Vector2 OwlHouseAt{-8.0f, 0.0f};
inline constexpr engine::Vector2 OwlIdleSpot{-6.6f, -1.4f};
inline constexpr engine::Vector2 OwlActivitySpot{-2.6f, 1.5f};
inline constexpr engine::Vector2 OwlDoorSpot{-8.0f, 0.45f};
inline constexpr int OwlLampsOn = 20;
inline constexpr int OwlLampsOff = 6;
inline constexpr const char* VillageDayMusic = "day";
inline constexpr const char* VillageNightMusic = "night";

void AddVillageOwl(engine::Scene& scene);

// An older villager's state machine over its generated frames, with every parameter its code sets.
std::shared_ptr<engine::AnimatorController> BuildOlderVillagerAnimator(const std::string& who);

} // namespace content
