#pragma once
#include "quests/guide/CoronyaEventsData.h"

namespace guidetests {

using Event = CoronyaEventsData::Event;
using Type = CoronyaEventsData::MessageEventType;

// One entry of the guide's event table.
inline Event Entry(const char* id, Type type, bool automatic, const char* next) {
    Event event;
    event.eventIndex = id;
    event.eventType = type;
    event.hasAutomaticNextIndex = automatic;
    event.nextIndex = next;
    return event;
}

} // namespace guidetests
