#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

// The developer window and the developer's overlays on the hub's canvas. Built in every build, but
// under a root that stays switched off in a release build, so none of it ever runs for a player.
void AddDevTools(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content
