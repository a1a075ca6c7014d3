/*
 * Passes the authored event name to the guide's controller, reached through the hub windows, and
 * ends one frame later.
 */
#include "quests/actions/QuestActionCallCoronyaEvent.h"
#include "engine/core/Log.h"
#include "foundation/faces/HubWindows.h"
#include "quests/config/QuestFieldVisitor.h"
#include "quests/guide/CoronyaEventController.h"

void QuestActionCallCoronyaEvent::VisitFields(QuestFieldVisitor& fields) {
    QuestFunction::VisitFields(fields);
    fields.Field("coronyaEventIndex", coronyaEventIndex);
}

engine::Routine QuestActionCallCoronyaEvent::ActionRoutine() {
    HubWindows* hub = HubWindows::Current();
    // With no hub or no controller the call is dropped with a warning, and the action still ends
    // normally.
    if (CoronyaEventController* guide = hub ? hub->GetCoronyaEventController() : nullptr)
        guide->CallCoronyaEvent(coronyaEventIndex);
    else
        engine::Log::Warning("QuestActionCallCoronyaEvent: no guide events to call " + coronyaEventIndex);
    co_await engine::NextFrame{};
}
