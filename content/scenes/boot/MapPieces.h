#pragma once
#include "engine/core/Vector2.h"
#include <string>

namespace engine {
class Object;
}
class CloudsZoneController;
class MapWindowController;

namespace content {

// A zone's cover of clouds on the map picture, centred at `at` in fractions of the picture; each
// puff dissolves on its own when the zone unlocks.
engine::Object& AddZoneClouds(engine::Object& picture, const std::string& zone, engine::Vector2 at,
                              CloudsZoneController*& cover);

// The hero's pin on the map picture, with its spot in each zone given in fractions of the picture
// (village, tower, forest, beach, desert, mountains, swamp, jungle).
void AddHeroMarker(engine::Object& picture, MapWindowController& map, engine::Vector2 pictureSize,
                   const engine::Vector2 (&places)[8]);

} // namespace content
