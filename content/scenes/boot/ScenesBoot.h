#pragma once

#include "content/names/WorldScenes.h"

namespace engine {
class Runtime;
}

namespace content {

// Registers the scenes of the boot road: the reset scene, the loading splash (which brings the
// persistent hub and hero) and the title, with the shared data assets they use.
void RegisterBootScenes(engine::Runtime& runtime);

} // namespace content
