/*
 * Passes this component's eventIndex to the hub's guide event controller, looked up anew on each
 * run; with no hub or controller the run ends in a warning.
 */
#include "quests/guide/CoronyaEventTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"

void CoronyaEventTrigger::RunEvent() {
    HubWindows* hub = HubWindows::Current();
    CoronyaEventController* events = hub ? hub->GetCoronyaEventController() : nullptr;
    if (!events) {
        engine::Log::Warning("CoronyaEventTrigger " + GetObject().name +
                                 ": no guide event controller on the hub; event " + eventIndex +
                                 " is not run",
                             &GetObject());
        return;
    }
    events->CallCoronyaEvent(eventIndex);
}

void CoronyaEventTrigger::RunEventOnlyIfIndex(const std::string& index) {
    // The match is exact, case included; on a mismatch nothing runs and nothing is logged.
    if (SaveData::current().CoronyaEventIndex != index) return;
    RunEvent();
}
