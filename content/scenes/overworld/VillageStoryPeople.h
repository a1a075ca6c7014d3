#pragma once

namespace engine {
class Scene;
}

namespace content {

// The village's smaller scripted people: the ticket seller, Pistachio's walk to Hanzo's portrait
// and Micry's hide-and-seek.
void AddVillageStoryPeople(engine::Scene& scene);

} // namespace content
