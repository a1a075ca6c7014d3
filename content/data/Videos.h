#pragma once

namespace engine {
class ResourceStore;
}

namespace content {

// The video table with a placeholder clip of a plausible length for every id the game plays; the
// weather ids carry no clip, as the game shows none for them.
void RegisterVideos(engine::ResourceStore& store);

} // namespace content
