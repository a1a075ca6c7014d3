#pragma once

#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/core/Vector3.h"
#include <functional>
#include <string>

namespace engine {
class Object;
class Runtime;
class Scene;
} // namespace engine
class Chalice;
class GameController;

namespace content {

// The tower's proving hall: a plate, a statue pushed into its hole, fire bowls lighting a beam that
// mirrors carry to an eye, a rune the eye reveals, and the caged reward; a locked door beside it.
// Reached by the developer jump (`zad --scene 002_Tower_BlocksHall`) until the hub leads here.
void RegisterTowerBlocksRoom(engine::Runtime& runtime);

// A fire bowl, left switched off for the caller to finish: glow and flame grow as it lights, and
// `use` runs when the hero uses it (none: the bowl cannot be used).
Chalice& AddFireBowl(engine::Scene& scene, const std::string& name, engine::Vector3 at, bool big,
                     std::function<void(Chalice&)> use);

} // namespace content
