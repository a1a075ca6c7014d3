#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The lake north of the forest: its shore with a bench and the song spot, the stream and its
// footbridge; the road runs on north to the beach.
void RegisterLakeScene(engine::Runtime& runtime);

} // namespace content
