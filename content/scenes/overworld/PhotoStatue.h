#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The owl statue "Statue_01" at `at` (its foot): the photo quest of the hub's photo window pays for
// its photo, once per game.
void AddPhotoStatue(engine::Scene& scene, engine::Vector3 at);

} // namespace content
