#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GatheringZoneController;

// The trigger area of a gathering zone: arms the zone for the tool while the hero stands in it
// holding the fitting tool, and tells the scene when he comes and goes.
class GatheringZoneTrigger final : public engine::Component {
public:
    engine::Event<> OnAreaEnterEvent; // wired to GatheringZoneController.OnPlayerEntered
    engine::Event<> OnAreaExitEvent;  // wired to GatheringZoneController.OnPlayerExit
    engine::Ref<GatheringZoneController> gatheringZone;
    bool alreadyInside = false;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
