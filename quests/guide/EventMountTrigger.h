#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CoronyaEventTrigger;

// Answers the first earthquake song played after its scene loads with the guide's event "19", when
// that one is pending; either way it listens no more.
class EventMountTrigger final : public engine::Component {
public:
    static constexpr const char* PendingIndex = "19";

    engine::Ref<CoronyaEventTrigger> coronyaEvent;
    float delaySeconds = 1.0f;

    bool IsListening() const { return earthquake.IsConnected(); }

    void RunEvent();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine AfterTheSong();

    engine::Subscription earthquake;
    engine::RoutineSlot sequence;
};
