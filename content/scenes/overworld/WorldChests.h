#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* ForestChestId = "ForestRewardChest";
inline constexpr const char* ForestPouchId = "ForestCoinPouch";

// A reward chest that opens once and stays open, at `at`.
void AddRewardChest(engine::Scene& scene, const char* id, engine::Vector3 at, int rewardItemId, int quantity);
// A pouch of coins lying in the grass, taken once per game.
void AddCoinPouch(engine::Scene& scene, const char* id, engine::Vector3 at, int coins);

} // namespace content
