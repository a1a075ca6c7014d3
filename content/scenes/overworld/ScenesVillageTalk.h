#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <string>

namespace engine {
class Object;
class Scene;
} // namespace engine
class InteractionSource;
class NPCController;

// The older villagers' talks in the village: the Owl answers the hero (its request, the give-item
// window, its thanks and rewards); a rabbit at a coin counter before the red house opens the
// bank after a word; a cat at her cafeteria counter north of the square first asks for two apples,
// then for a rose, and greets the hero once she has them. Call after AddVillageOwl.
namespace content {

inline constexpr const char* BankRabbitName = "BankRabbit";
inline constexpr const char* CafeCatName = "CafeCat";
inline constexpr engine::Vector2 BankRabbitAt{-7.6f, 4.9f};
inline constexpr engine::Vector2 CafeCatAt{-1.0f, 5.2f};

// An older villager behind a counter, talking through its NPCTalk, with its bubble and friendship;
// made inactive, for the caller to finish and switch on.
NPCController& AddTalkingCounterVillager(engine::Scene& scene, const std::string& name,
                                         const std::string& look, engine::Vector2 at);
// The spot and zone where the hero talks to that villager.
InteractionSource& AddVillagerTalkSpot(engine::Object& villager, engine::Vector3 offset,
                                       engine::Vector2 zone);

} // namespace content
