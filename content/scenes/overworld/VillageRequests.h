#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"

namespace content {

inline constexpr const char* RabbitName = "Rabbit";
inline constexpr engine::Vector2 RabbitAt{8.0f, 5.0f};
inline constexpr const char* RabbitQuestPath = "Quests/Rabbit_Apples";
inline constexpr const char* RequestQuestsName = "RequestQuests";
inline constexpr engine::Vector2 SawhorseAt{7.0f, -0.6f};
inline constexpr const char* SawhorseRequestPath = "Requests/SawhorseStool";

// The village's small requests: the Rabbit east of Zad's house asks for three apples and gives a
// stool for them (talk to it holding them); by the workbench the carpenter's sawhorse turns three
// wood into a stool for the hero who walks up to it carrying them.
void AddVillageRequests(engine::Scene& scene);

} // namespace content
