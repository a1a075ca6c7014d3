#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The mountain's waterfall, blocked by rocks until the earthquake song breaks them; it opens the lakes.
void AddMountainWaterfall(engine::Scene& scene, engine::Vector3 at);

// Where the lake meets the stream from the falls: dry until the lakes are open, running after.
void AddLakeInflow(engine::Scene& scene, engine::Vector3 at);

} // namespace content
