#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* PistachioName = "Pistachio";
inline constexpr const char* PistachioWalkRecord = "PistachioPortrait";

// Pistachio's sad walk to Hanzo's portrait by the pond: the first time the hero passes it, the
// young turtle comes down the way from Hanzo's house, shows its sadness and Hanzo's face, and both
// walk on to the portrait. Played once; afterwards Pistachio stands by the portrait.
void AddPistachioWalk(engine::Scene& scene);

} // namespace content
