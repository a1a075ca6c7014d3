#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* MicryName = "NPC_CHAMELEON_01";

// Micry the chameleon plays hide-and-seek west of the Owl's house: asked, it slips off by the trees,
// see-through but for a hint mark over its hiding place; found there, it shows itself and comes back
// to its spot. A game left running stays running across loads.
void AddMicryHideAndSeek(engine::Scene& scene);

} // namespace content
