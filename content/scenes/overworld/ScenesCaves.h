#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The caves under the mountain: the torches' cache, the one-way door of the east chamber and the
// boulder of the west passage; the road comes in from the mountain and goes out to the jungle.
void RegisterCavesScene(engine::Runtime& runtime);

} // namespace content
