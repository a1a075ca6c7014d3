#include "quests/guide/CoronyaEventController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaIRLController.h"
#include "quests/guide/CoronyaMirrorController.h"

void CoronyaEventController::CallCoronyaEvent(const std::string& eventIndex) {
    // Held here, so a listener that swaps the asset cannot pull the list from under the walk.
    const std::shared_ptr<CoronyaEventsData> data = coronyaEventsData;
    if (!data) return;
    const std::vector<CoronyaEventsData::Event>& events = data->Events;
    // The walk goes on past a match: of two entries with one id the later one counts.
    const CoronyaEventsData::Event* found = data->Find(eventIndex);
    if (!found) return;
    const CoronyaEventsData::Event event = *found;
    currentEvent = event;
    if (event.eventType == CoronyaEventsData::MessageEventType::IRL) {
        IRLEventCalled.Invoke(eventIndex);
        if (CoronyaIRLController* irl = irlController.Get()) irl->CallCoronya(eventIndex);
    }
    if (CoronyaMirrorController* mirror = mirrorController.Get()) mirror->SaveNewMirrorMessage(eventIndex);

    SaveData& save = SaveData::current();
    if (!event.hasAutomaticNextIndex) {
        save.CoronyaEventIndex = event.nextIndex;
        return;
    }
    // The first match that has a successor names the next pending id; a match only at the end
    // leaves the pending id as it is.
    for (std::size_t position = 0; position + 1 < events.size(); ++position)
        if (events[position].eventIndex == eventIndex) {
            save.CoronyaEventIndex = events[position + 1].eventIndex;
            return;
        }
}
