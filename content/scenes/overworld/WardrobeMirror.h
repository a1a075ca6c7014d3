#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The wardrobe mirror of Zad's house at `at` (its foot): interacting with it opens the outfit
// screen over a close view of the mirror.
void AddWardrobeMirror(engine::Scene& scene, engine::Vector3 at);

} // namespace content
