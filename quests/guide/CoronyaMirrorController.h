#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include "quests/guide/CoronyaEventsData.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// The guide character's magic mirror: Zad holds it up and reads one of her messages again, line by
// line, in a bubble beside him.
class CoronyaMirrorController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "CoronyaMirror";

    std::shared_ptr<CoronyaEventsData> coronyaEventsData;
    engine::Ref<engine::Object> dialogBubbleObject;
    engine::Ref<engine::SpriteRenderer> dialogImage; // the picture inside the bubble
    engine::Ref<engine::Object> focusCamera;
    float dialogImageInitXScale = 1.0f; // taken from the picture at start
    float raiseSeconds = 1.5f;          // the hero lifts the mirror, and lowers it again
    float lineSeconds = 1.0f;
    float betweenLinesSeconds = 0.25f;
    bool canShowDialog = false;
    std::optional<CoronyaEventsData::Event> currentEvent;
    engine::Event<const std::string&> MirrorOpened; // a reading starts (the event id)

    // A reading runs, from lifting the mirror to lowering it.
    bool IsOpen() const { return reading.IsRunning(); }
    const std::string& OpenedEventIndex() const { return openedEventIndex; }

    void OpenMirror(std::string_view eventIndex);
    // Makes an event the mirror's message: the notice over the hero, then the save's record of it.
    void SaveNewMirrorMessage(const std::string& newIndex);
    // Turns the bubble to the side the hero faces, its picture turned back so it never reads reversed.
    void SetBubblePosition();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine MirrorSequence();
    void ShowBubble(bool shown);

    HeroHold hold{HeroKey};
    engine::RoutineSlot reading;
    std::string openedEventIndex;
    CinematicLines spoken;
    bool raised = false; // the hero's mirror pose is on
};
