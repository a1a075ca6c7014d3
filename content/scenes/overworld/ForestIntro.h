#pragma once

namespace engine {
class Scene;
}

namespace content {

// The opening of a new game in the forest: the backstory pictures, Zad's dream under the trees, Zad
// seated on a log until he stands up, and the guide's first words through his mirror with the map.
void AddForestIntro(engine::Scene& scene);

} // namespace content
