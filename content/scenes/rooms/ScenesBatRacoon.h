#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Runtime;
}

namespace content {

// The bat echo room: three chambers where sound, sent on by echo stones the hero slides into its
// way, must reach both receivers of a chamber at once.
// The racoon room: three towers whose ball puzzles, played in a window with one slider that tilts
// every gear, light their fire bowls; the third breaks the statue the racoon is trapped in.
void RegisterBatRacoonRooms(engine::Runtime& runtime);

} // namespace content
