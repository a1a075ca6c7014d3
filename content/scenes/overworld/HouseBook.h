#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The picture book on the table of Zad's house: interacting opens the hub's picture book.
void AddHouseBook(engine::Scene& scene, engine::Vector3 at);

} // namespace content
