#pragma once

namespace engine {
class Scene;
}

namespace content {

// The story's switches in the village: the musician's cutscene behind its gate (the save's
// instrument cinematic record asks for it) and the ghost that walks the square at night.
void AddVillageStoryTriggers(engine::Scene& scene);

} // namespace content
