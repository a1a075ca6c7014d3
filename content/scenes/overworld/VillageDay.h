#pragma once
#include "engine/core/CoreFwd.h"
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

// Once its wood has come the dog leaves its bone on the square; the hero who finds it wins a heart.
// The find is kept as a marker record, so the bone stays found.
inline constexpr const char* DogBoneEvent = "DogBone";
inline constexpr const char* DogBoneEventPath = "WorldEvents/DogBone";
inline constexpr const char* DogBoneQuest = "DOG_Bone";
inline constexpr int DogBoneMarker = 80;
inline constexpr float DogBoneX = 6.4f;
inline constexpr float DogBoneY = -2.4f;
void AddDogBone(engine::Scene& scene, engine::Object& dog);
// The pennant on the dog's door waves once its wood has come.
void AddDogPennant(engine::Scene& scene);
// The square's notice board: the dog's drawing, shown framed when the hero reads the board, and the
// owl's farewell note once the owl has left the village.
void AddNoticeBoard(engine::Scene& scene);

} // namespace content
