#pragma once

namespace engine {
class ResourceStore;
class Scene;
} // namespace engine

namespace content {

// The world event the dog's thanks raise: the square's bell rings.
inline constexpr const char* DogThanksEvent = "DogThanks";
inline constexpr const char* DogThanksEventPath = "WorldEvents/DogThanks";
inline constexpr float DogBellSeconds = 2.0f;

void RegisterVillageEvents(engine::ResourceStore& store);
// The bell on the village square that answers the dog's thanks.
void AddDogBell(engine::Scene& scene);

} // namespace content
