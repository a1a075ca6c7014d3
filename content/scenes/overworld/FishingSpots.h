#pragma once

namespace engine {
class Scene;
}

namespace content {

struct Zone;

// The lake's fishing spot on its west shore, the hero casting east over the water.
void AddLakeFishing(engine::Scene& scene, const Zone& zone);
// The beach's fishing spot at the sea's edge north-east of the road, with the release of the fish
// and slug characters.
void AddBeachFishing(engine::Scene& scene, const Zone& zone);

} // namespace content
