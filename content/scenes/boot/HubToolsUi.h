#pragma once

namespace engine {
class Object;
}
class GameController;

namespace content {

// Laid on the hub's canvas once its windows are built: the gamepad notice, the developer window and
// aids (a development build's only; inert in a release build) and every button's looks and bounce.
void AddHubToolsAndButtonLooks(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content
