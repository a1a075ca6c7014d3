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

} // namespace content
