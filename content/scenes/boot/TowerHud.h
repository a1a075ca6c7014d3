#pragma once

namespace engine {
class Object;
}

class GameController;

namespace content {

// The tower's pieces of the hub's HUD: the room-name banner and the dark meter.
void AddTowerHud(engine::Object& canvas, GameController& hub);
// The tower's yes/no windows on the hub: the ticket pedestal's and the fairy's.
void AddTowerWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

} // namespace content
