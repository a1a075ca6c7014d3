#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Scene;
}

// The village's store owner: the pig at its stall, selling, buying back and keeping coins.
namespace content {

inline constexpr const char* PigId = "NPC_PIG_01";
inline constexpr const char* GeneralStorePath = "Shops/GeneralStore";
// The stall on the square's west side, near the road in from the forest; the pig stands behind it.
inline constexpr engine::Vector2 PigStallAt{-4.5f, -4.0f};

} // namespace content
