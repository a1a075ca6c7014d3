#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace content {

inline constexpr const char* LakeBeaverName = "NPC_BEAVER_01";
inline constexpr const char* LakeBooksQuestId = "BEAVER_Q1_BOOKS";

// A beaver by the lake road who has seen Hanzo hunting for his lost books: talking to it twice (its
// request, then the hero agreeing) completes its treasure-hunt lesson quest, whose reward calls
// Hanzo's lesson at the lake.
void AddLakeBookRequest(engine::Scene& scene, engine::Vector3 at);

} // namespace content
