#include "quests/events/WorldEvent.h"
#include "engine/core/Log.h"

void WorldEvent::RaiseEvent() {
    if (!Raised.HasListeners()) {
        engine::Log::Warning("WorldEvent " + name + " was raised with nobody listening");
        return;
    }
    Raised.Invoke(*this);
}
