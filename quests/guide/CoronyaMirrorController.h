#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string>
#include <string_view>

// The guide character's mirror: opens on one of its events, chosen by event index.
class CoronyaMirrorController final : public engine::Component {
public:
    engine::Event<const std::string&> MirrorOpened; // the event index shown

    bool IsOpen() const { return isOpen; }
    const std::string& OpenedEventIndex() const { return openedEventIndex; }

    void OpenMirror(std::string_view eventIndex);
    // Makes an event the mirror's message: the notice over the hero, then the save's record of it.
    void SaveNewMirrorMessage(const std::string& newIndex);
    void CloseMirror() { isOpen = false; }

private:
    bool isOpen = false;
    std::string openedEventIndex;
};
