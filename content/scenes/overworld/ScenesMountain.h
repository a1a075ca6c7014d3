#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The mountain: the snowfield under the peaks with its snowy pines, the wind, a ledge, the look-out of
// the mountain view and the song statue; the balloon lands here, and the caves open at its north.
void RegisterMountainScene(engine::Runtime& runtime);

} // namespace content
