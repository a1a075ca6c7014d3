#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// Rocks fallen across the beach's east path. Once the fish is free, it comes when Zad walks up,
// splashes them away and the path stays open for good.
void AddFishBlocker(engine::Scene& beach, engine::Vector3 at);

} // namespace content
