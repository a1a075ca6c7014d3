#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// The guide character's chain of messages: each event's id, its kind, the lines she says in person
// and in the mirror, and which id is pending after it.
class CoronyaEventsData final : public engine::DataAsset {
public:
    enum class MessageEventType { IRL = 0, Mirror = 1 };

    struct Dialog {
        std::shared_ptr<engine::Sprite> BubbleSprite; // over her head in person, in the mirror's bubble
        std::shared_ptr<engine::Sprite> HeadSprite;   // the dialogue box's portrait
        std::string DialogName;                       // the speaker id
        std::string DialogKey;                        // the line's text key
    };

    struct Event {
        std::string eventIndex; // compared exactly, case included
        MessageEventType eventType = MessageEventType::IRL;
        std::vector<Dialog> IRLDialogs;
        std::vector<Dialog> MirrorDialogs;
        bool hasAutomaticNextIndex = false; // the next pending id is the following entry's
        std::string nextIndex;
    };

    std::vector<Event> Events;

    // The last entry with this id (a later entry overrides an earlier one), or none.
    const Event* Find(const std::string& eventIndex) const {
        const Event* found = nullptr;
        for (const Event& event : Events)
            if (event.eventIndex == eventIndex) found = &event;
        return found;
    }
};
