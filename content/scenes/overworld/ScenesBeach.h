#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The beach: sand and palms by the sea, the sinking statue, the offering altar and the deck chair of
// the beach view; the balloon lands here, and the road runs on north to the desert.
void RegisterBeachScene(engine::Runtime& runtime);

} // namespace content
