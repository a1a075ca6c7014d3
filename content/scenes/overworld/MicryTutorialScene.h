#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}
class MicryGameTutorial;
class MicryTransparentController;
class NPCMainController;

namespace content {

// The chameleon's hide-and-seek tutorial about Micry's hiding place: Zad's three search walks
// (two empty spots, then Micry) and the walk Micry takes to hide. The first time Zad asks Micry
// to play, this runs instead of the game.
MicryGameTutorial& AddMicryGameTutorial(engine::Scene& scene, NPCMainController& micry,
                                        MicryTransparentController& seeThrough, engine::Vector3 hide);

} // namespace content
