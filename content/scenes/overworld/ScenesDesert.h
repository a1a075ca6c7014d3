#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The desert: dunes and cactuses between red rocks, the tumbleweed, the heat's shimmer and the
// levers of the old well; the balloon lands here, and the road climbs on north to the mountain.
void RegisterDesertScene(engine::Runtime& runtime);

} // namespace content
