#pragma once
#include "engine/core/Vector2.h"

namespace engine {
class Object;
}
class MapWindowController;

namespace content {

// The map's eight zone pages with their villagers' markers and quest bubbles, the village page's
// store marks, and on the full map's picture the tower's pointer and the star fragments. `places`
// are the zones' spots on the picture in fractions of it (village, tower, forest, beach, desert,
// mountains, swamp, jungle); the zones' select buttons must exist already.
void AddMapZonePages(engine::Object& pages, engine::Object& picture, MapWindowController& map,
                     const engine::Vector2 (&places)[8]);

} // namespace content
