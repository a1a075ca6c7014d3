/*
 * Each announced hour is tested against the window, and the object's responses then get the act
 * call inside it or the reset call outside it, so a response hears one of the two at every hour,
 * not just at the edges. OnStart only sets a listener on the registry; the hour subscription
 * follows when that listener is told of a time controller.
 */
#include "npc/events/NPC_EventsController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"
#include "npc/events/IEventResponse.h"
#include "world/hours/TimeController.h"

// From 9 to 17, hour 9 is open and 17 is not. From 22 to 6, hours 22 and 5 are open and 6 is not.
// Equal values are open at every hour.
bool NPC_EventsController::IsOpen(int startTime, int resetTime, int hour) {
    if (startTime < resetTime) return startTime <= hour && hour < resetTime;
    // Across midnight; a start of 24 is midnight itself, which no hour reaches from below.
    return hour >= startTime || hour < resetTime;
}

void NPC_EventsController::OnCreate() {
    CollectResponses();
}

void NPC_EventsController::CollectResponses() {
    eventResponses.clear();
    for (engine::Component* component : GetObject().GetComponents<engine::Component>())
        if (IEventResponse* response = dynamic_cast<IEventResponse*>(component))
            eventResponses.push_back(response);
}

GameData* NPC_EventsController::Registry() const {
    if (_gameData) return _gameData.get();
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetGameData() : nullptr;
}

void NPC_EventsController::OnStart() {
    GameData* registry = Registry();
    if (!registry) return;
    timeControllerAssigned = registry->AddTimeControllerListener([this] {
        GameData* data = Registry();
        TimeController* clock = data ? data->TimeController() : nullptr;
        if (clock) hourChanged = clock->AddHourChangedListener([this](int hour) { NPCEvents(hour); });
    });
}

void NPC_EventsController::NPCEvents(int hour) {
    const bool open = IsOpen(_startTime, _resetTime, hour);
    CollectResponses(); // a response removed from the object since is never called
    for (IEventResponse* response : eventResponses)
        if (open)
            response->OnAction();
        else
            response->OnResetAction();
}

void NPC_EventsController::OnDeactivate() {
    hourChanged.Release();
}

// Both listeners capture `this`, so neither subscription may outlive the component.
void NPC_EventsController::OnDestroy() {
    hourChanged.Release();
    timeControllerAssigned.Release();
}
