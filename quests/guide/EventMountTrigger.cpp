/*
 * Turns the first earthquake song into one try at the guide's pending event. RunEvent starts a
 * routine that waits delaySeconds, asks the trigger to run only for PendingIndex, then drops the
 * subscription; songs heard during the wait find the routine running and are ignored.
 */
#include "quests/guide/EventMountTrigger.h"
#include "activities/music/WindowMusicController.h"
#include "quests/guide/CoronyaEventTrigger.h"

void EventMountTrigger::OnStart() {
    earthquake = WindowMusicController::EarthquakeEvent.Subscribe([this] { RunEvent(); });
}

void EventMountTrigger::OnDestroy() {
    earthquake.Release();
}

void EventMountTrigger::RunEvent() {
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(AfterTheSong());
}

engine::Routine EventMountTrigger::AfterTheSong() {
    co_await engine::WaitForSeconds{delaySeconds};
    if (CoronyaEventTrigger* trigger = coronyaEvent.Get()) trigger->RunEventOnlyIfIndex(PendingIndex);
    earthquake.Release();
}
