#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"
class GameController;
class PlayerController;

// The newer villagers of the village and what their talks need from the persistent objects.
namespace content {

inline constexpr const char* DogId = "NPC_DOG_01";
inline constexpr const char* DogIdeologyPath = "Villagers/NPC_DOG_01/IdeologySet";
inline constexpr const char* VillagerEmotionsPath = "Villagers/EmotionGraphics";
inline constexpr const char* DialogueVoicesPath = "Dialogue/DialogueSFXConfiguration";
inline constexpr const char* SpeakersPath = "Dialogue/NPCInfoDictionary";
inline constexpr const char* QuestCameraName = "QuestCamera";
// The dog's day on the village square's east side: the spot where it talks from noon, the one
// where it idles from midnight, and its door, where it goes at eight in the evening.
inline constexpr engine::Vector2 DogSpots[] = {{3.5f, -4.5f}, {8.0f, 2.5f}, {6.0f, -1.0f}};
inline constexpr int DogTalkingSpot = 0;
inline constexpr int DogIdleSpot = 1;
inline constexpr int DogDoorSpot = 2;
inline constexpr const char* DogBehavioursPath = "Villagers/NPC_DOG_01/BehavioursData";

// The village's newer villagers: the dog, on the village's navigation mesh.
void AddVillagersVillage(engine::Scene& scene);

// The hub's voice blips and speaker names: a DialogueSFXManager with the voices of the speakers,
// and the speakers added to the hub's speaker list (made when it has none).
void AddDialogueVoices(GameController& hub);

// The camera a villager's talk switches on, close over the hero, held by his quest scene.
void AddQuestCamera(engine::Object& heroObject, PlayerController& hero);

} // namespace content
