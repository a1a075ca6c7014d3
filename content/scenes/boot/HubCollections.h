#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

// The journal's three collection registries, the village's and the beach's aquarium viewers and the
// intro's hold on the pause and bag buttons, on the hub.
void AddHubCollections(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content
