/*
 * Listens for the end of the guide's messages and opens the world map with marker set 1 or 2 when
 * a configured id matches. The subscription is made once at start through the hub, its event
 * controller and that controller's presenter; if a link is missing, the component logs a warning
 * and stays idle.
 */
#include "quests/guide/MarkMapEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaIRLController.h"

void MarkMapEvent::OnStart() {
    HubWindows* hub = HubWindows::Current();
    CoronyaEventController* events = hub ? hub->GetCoronyaEventController() : nullptr;
    CoronyaIRLController* irl = events ? events->IRLController() : nullptr;
    if (!irl) {
        engine::Log::Warning(
            "MarkMapEvent " + GetObject().name + ": the hub has no guide presenter to follow", &GetObject());
        return;
    }
    messageEnded = irl->OnMessageEnded.Subscribe([this](const std::string& index) { RunMarkEvent(index); });
}

void MarkMapEvent::OnDestroy() {
    messageEnded.Release();
}

// Set 1 compares the id of the message that just ended, while set 2 compares the id held in the
// save, whatever message ended. Set 1 wins if both match, and an empty marker id matches nothing.
// With markers "08" and "12", an ended "08" gives set 1; an ended "10" gives set 2 only while the
// save holds "12".
void MarkMapEvent::RunMarkEvent(const std::string& index) {
    int set = 0;
    if (!coronyaEventIndexMarkers1.empty() && index == coronyaEventIndexMarkers1)
        set = 1;
    else if (!coronyaEventIndexMarkers2.empty() &&
             SaveData::current().CoronyaEventIndex == coronyaEventIndexMarkers2)
        set = 2;
    if (set == 0) return;
    engine::Log::Info("<color=green>Run Coronya Mark Map index: " + index + "</color>", &GetObject());
    if (HubStory* hub = HubStory::Current()) hub->OpenMapForMarkers(set);
}
