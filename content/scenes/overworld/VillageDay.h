#pragma once
#include "content/names/Rewards.h"
#include "engine/core/CoreFwd.h"
class GameController;

namespace content {

// The world event the dog's thanks raise: the square's bell rings.
inline constexpr const char* DogThanksEvent = "DogThanks";
inline constexpr const char* DogThanksEventPath = "WorldEvents/DogThanks";
inline constexpr float DogBellSeconds = 2.0f;

void RegisterVillageEvents(engine::ResourceStore& store);
// The dog befriends the hero; three hearts and they take a selfie together.

// Once its wood has come the dog leaves its bone on the square; the hero who finds it wins a heart.
// The find is kept as a marker record, so the bone stays found.
inline constexpr const char* DogBoneEvent = "DogBone";
inline constexpr const char* DogBoneEventPath = "WorldEvents/DogBone";
inline constexpr const char* DogBoneQuest = "DOG_Bone";
inline constexpr int DogBoneMarker = 80;
inline constexpr float DogBoneX = 6.4f;
inline constexpr float DogBoneY = -2.4f;

} // namespace content
