#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

// The owl Earl's scenes by the lake. His heart tutorial plays when the hub's heart door sends Zad
// here; his library scene gives Zad the fishing rod while the owl's cutscene is pending.
namespace content {

void AddOwlTutorial(engine::Scene& lake);
// The library's track and its controller, at `at` in the library scene; its scene calls this.
void AddOwlLibraryCutscene(engine::Scene& library, engine::Vector3 at);

} // namespace content
