#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The terrace at the tower's foot: the tower and its door, cloud shadows and the balcony of the tower
// view; the balloon lands here, and the road comes up from the swamp.
void RegisterTowerExteriorScene(engine::Runtime& runtime);

} // namespace content
