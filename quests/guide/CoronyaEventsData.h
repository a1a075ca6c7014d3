#pragma once
#include "engine/core/Resources.h"
#include <string>
#include <vector>

// The guide character's chain of messages, as far as the dispatcher walks it: each event's id,
// its kind and which id is pending after it.
class CoronyaEventsData final : public engine::DataAsset {
public:
    enum class MessageEventType { IRL = 0, Mirror = 1 };

    struct Event {
        std::string eventIndex; // compared exactly, case included
        MessageEventType eventType = MessageEventType::IRL;
        bool hasAutomaticNextIndex = false; // the next pending id is the following entry's
        std::string nextIndex;
    };

    std::vector<Event> Events;
};
