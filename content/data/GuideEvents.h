#pragma once
#include <memory>

namespace engine {
class Object;
}
class CoronyaEventsData;
class GameController;

namespace content {

inline constexpr const char* GuideEventsPath = "Data/CoronyaEventsData";

// The guide's chain of events: her visits and mirror messages, with their lines.
std::shared_ptr<CoronyaEventsData> GuideEvents();

// The guide on the hub: the dispatcher, Coronya herself with her two paths, the mirror's bubble over
// the hero and the map markers that follow some of her talks.
void AddGuide(engine::Object& hubObject, GameController& hub);

} // namespace content
