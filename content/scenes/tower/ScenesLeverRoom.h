#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The tower's first puzzle room: pull the lever and the caged reward comes down. Until the hub's
// portals lead here it is reached by a developer jump (`zad --scene 001_Tower_LeverPuzzle`), which
// brings the hub and the hero along when they are not there yet.
void RegisterLeverRoom(engine::Runtime& runtime);

} // namespace content
