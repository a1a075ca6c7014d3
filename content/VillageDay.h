#pragma once

namespace engine {
class Object;
class ResourceStore;
class Scene;
} // namespace engine
class GameController;

namespace content {

// The world event the dog's thanks raise: the square's bell rings.
inline constexpr const char* DogThanksEvent = "DogThanks";
inline constexpr const char* DogThanksEventPath = "WorldEvents/DogThanks";
inline constexpr float DogBellSeconds = 2.0f;

void RegisterVillageEvents(engine::ResourceStore& store);
// The dog befriends the hero; three hearts and they take a selfie together.
inline constexpr int DogSelfieId = 1;
inline constexpr int DogSelfieHearts = 3;
// The hub's selfie catalogue and the window that shows side stories and selfies, in front of the
// screen's fader.
void AddSideStoriesWindow(engine::Object& canvas, GameController& hub);
// The bell on the village square that answers the dog's thanks.
void AddDogBell(engine::Scene& scene);
// Flowers by the dog's door, planted once its wood has come.
void AddDogFlowers(engine::Scene& scene);

} // namespace content
