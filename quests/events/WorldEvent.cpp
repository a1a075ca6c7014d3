/*
 * Marks the event active and calls its listeners.
 */
#include "quests/events/WorldEvent.h"
#include "engine/core/Log.h"

void WorldEvent::RaiseEvent() {
    if (!Raised.HasListeners()) {
        engine::Log::Warning("There is no listener to event " + name);
        return;
    }
    // Set before the call, so a listener can end the event at once.
    IsActive = true;
    Raised.Invoke(*this);
}
