#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "quests/guide/CoronyaEventsData.h"
#include <memory>
#include <optional>
#include <string>

class CoronyaIRLController;
class CoronyaMirrorController;

// The guide character's event dispatcher on the hub: runs one event of the chain by id, brings her in
// person for the in-person kind, makes it the mirror's message and moves the save's pending id along
// the chain.
class CoronyaEventController final : public engine::Component {
public:
    std::shared_ptr<CoronyaEventsData> coronyaEventsData;
    engine::Ref<CoronyaMirrorController> mirrorController; // set by the scene
    engine::Ref<CoronyaIRLController> irlController;
    std::optional<CoronyaEventsData::Event> currentEvent; // a copy of the event last found
    // An in-person event was found (the event id), raised before her presenter is called.
    engine::Event<const std::string&> IRLEventCalled;

    CoronyaMirrorController* MirrorController() const { return mirrorController.Get(); }
    CoronyaIRLController* IRLController() const { return irlController.Get(); }

    // The call does not test the pending id; callers that keep the story order test it first.
    void CallCoronyaEvent(const std::string& eventIndex);
};
